#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/Pointer.h"

namespace engine {

// Picks a number by a touch along its width. Not interactable, it serves as a progress bar.
class Slider : public PointerHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<Image> fill;              // its fillAmount follows the value
    Ref<UiRect> handle;           // its anchors follow the value across its parent
    Event<float> onValueChanged;  // also when set from code

    float Value() const { return value; }
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);

private:
    void OnEnable() override { SetValueWithoutNotify(value); }
    bool WantsDrag(Vec2) const override { return true; }
    void OnPress(const Pointer& pointer) override { OnDrag(pointer); }
    void OnDrag(const Pointer& pointer) override;

    float value = 0;
};

}  // namespace engine
