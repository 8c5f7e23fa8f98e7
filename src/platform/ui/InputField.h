#pragma once

#include <string>
#include <string_view>

#include "platform/ui/Label.h"
#include "platform/ui/Pointer.h"

namespace engine {

// One line of typed text. A tap gives it the keyboard; return, or a touch elsewhere, ends the edit.
class InputField : public PointerHandler {
public:
    enum class Content { Any, Integer, Decimal };

    Ref<Label> label;
    Ref<Object> placeholder;  // shown while the field is empty and not being edited
    Content content = Content::Any;
    int characterLimit = 0;  // 0 for none

    Event<const std::string&> onValueChanged;  // also when set from code
    Event<const std::string&> onEndEdit;

    const std::string& Text() const { return text; }
    void SetText(std::string newText);

    bool IsFocused() const { return focused.Get() == this; }
    void Focus();
    void EndEdit();

private:
    friend class PointerRouter;
    static inline Ref<InputField> focused;

    void OnEnable() override { Show(); }
    void OnDisable() override { EndEdit(); }
    void OnClick(const Pointer&) override { Focus(); }
    void ReadKeyboard();
    bool Accepts(char32_t character, std::string_view before) const;
    void Show();

    std::string text;
};

}  // namespace engine
