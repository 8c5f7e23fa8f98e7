/*
 * Edits one line of text for the single field that has the focus. ReadKeyboard gathers typed
 * characters into a copy, and SetText stores it, redraws and notifies.
 */
#include "platform/ui/InputField.h"

#include "platform/input/Input.h"
#include "platform/ui/Utf8.h"

namespace engine {

void InputField::SetText(std::string newText) {
    if (newText == text) return;
    text = std::move(newText);
    Show();
    onValueChanged(text);
}

void InputField::Focus() {
    if (IsFocused()) return;
    // The old field must finish first, because its EndEdit turns text entry off.
    if (focused) focused->EndEdit();
    focused = *this;
    Input::SetTextEntry(true);
    Show();
}

void InputField::EndEdit() {
    if (!IsFocused()) return;
    // Cleared before Show, which then drops the cursor, and before the event, whose listeners may
    // move the focus.
    focused = nullptr;
    Input::SetTextEntry(false);
    Show();
    onEndEdit(text);
}

void InputField::ReadKeyboard() {
    // Edited as a copy, so that several characters in one reading raise one event.
    std::string edited = text;
    for (std::string_view typed = Input::TypedText(); !typed.empty();) {
        const auto start = typed.begin();
        if (Accepts(utf8::TakeFirst(typed), edited)) edited.append(start, typed.begin());
    }
    if (Input::WasPressed(Key::Backspace)) utf8::RemoveLast(edited);
    SetText(std::move(edited));
    // Comes after SetText, so that onEndEdit gets the final text.
    if (Input::WasPressed(Key::Enter)) EndEdit();
}

bool InputField::Accepts(char32_t character, std::string_view before) const {
    if (character < U' ' || (characterLimit > 0 && utf8::Length(before) >= characterLimit)) return false;
    if (content == Content::Any || (character >= U'0' && character <= U'9')) return true;
    if (character == U'-') return before.empty();
    // A decimal field takes "-1.5" but refuses a second point.
    return character == U'.' && content == Content::Decimal && before.find('.') == before.npos;
}

void InputField::Show() {
    if (label) label->SetText(IsFocused() ? text + "|" : text);
    if (placeholder) placeholder->SetActive(text.empty() && !IsFocused());
}

}  // namespace engine
