#pragma once

#include "platform/ui/Pointer.h"

namespace engine {

// Clicks when a finger lifts from it without having scrolled a list. It has no look of its own: that is up to
// whoever listens to its presses.
class Button : public PointerHandler {
public:
    static inline Event<Button&> onAnyClick;

    Event<> onClick;
    Event<> onPress;
    Event<> onRelease;  // follows every press, before the click if there is one
    Event<> onExit;     // the pressing finger slid off

    bool greyWhenDisabled = true;  // while not `interactable`, everything under it is drawn in grey

    // A finger is down and still on it.
    bool IsPressed() const { return pressed; }
    // Acts as a tap would, unless the button is inactive or not interactable.
    void Click();

protected:
    // What the click does to the button itself, before anybody hears of it.
    virtual void OnActivate() {}

private:
    void OnPress(const Pointer&) override;
    void OnExit(const Pointer&) override;
    void OnRelease(const Pointer&) override;
    void OnClick(const Pointer&) override { Click(); }

    bool pressed = false;
};

}  // namespace engine
