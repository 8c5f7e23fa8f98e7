#pragma once

#include "platform/ui/Button.h"

namespace engine {

// A button that flips between on and off, showing one of two objects.
class Toggle : public Button {
public:
    Ref<Object> onVisual;
    Ref<Object> offVisual;
    Event<bool> onValueChanged;  // also when set from code

    bool IsOn() const { return isOn; }
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);

private:
    void OnEnable() override { SetOnWithoutNotify(isOn); }
    void OnActivate() override { SetOn(!isOn); }

    bool isOn = false;
};

}  // namespace engine
