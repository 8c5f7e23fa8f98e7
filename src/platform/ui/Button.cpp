/*
 * Keeps the pressed state and passes pointer events on; a click reaches the shared event, then
 * OnActivate, then the button's own listeners.
 */
#include "platform/ui/Button.h"

namespace engine {

void Button::Click() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onAnyClick(*this);
    OnActivate();
    onClick();
}

void Button::OnPress(const Pointer&) {
    pressed = true;
    onPress();
}

void Button::OnExit(const Pointer&) {
    pressed = false;
    onExit();
}

void Button::OnRelease(const Pointer&) {
    pressed = false;
    onRelease();
}

}  // namespace engine
