#pragma once

#include "platform/scene/Event.h"
#include "platform/ui/UiRect.h"

namespace engine {

// One finger (or the mouse), in screen pixels, y up.
struct Pointer {
    int id = 0;
    Vec2 position{0, 0};
    Vec2 delta{0, 0};  // since the last frame
    Vec2 pressPosition{0, 0};
};

// Answers touches on its object's rectangle and on the graphics under it. A touch goes to the topmost thing it hits
// and bubbles up to the nearest enabled handler; a drag goes to the nearest that wants it, and is then no click.
// A handler follows one finger at a time unless it says otherwise, and every press ends with a release.
class PointerHandler : public Component {
public:
    bool interactable = true;

    // Also asks the groups above it.
    bool IsInteractable() const;

protected:
    friend class PointerRouter;

    virtual bool TakesManyFingers() const { return false; }
    virtual bool WantsDrag(Vec2 /*direction*/) const { return false; }

    virtual void OnPress(const Pointer&) {}
    virtual void OnPressBelow() {}  // a handler among its descendants was pressed
    virtual void OnExit(const Pointer&) {}
    virtual void OnRelease(const Pointer&) {}
    virtual void OnClick(const Pointer&) {}
    virtual void OnDragBegin(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    virtual void OnDragEnd(const Pointer&) {}
    // Returns whether it used the turn of the wheel.
    virtual bool OnWheel(float /*notches*/) { return false; }
};

// Reports every finger on its rectangle as events.
class PointerArea : public PointerHandler {
public:
    Event<const Pointer&> onDown, onUp, onClick, onDragBegin, onDrag, onDragEnd;
    Event<float> onWheel;

private:
    bool TakesManyFingers() const override { return true; }
    bool WantsDrag(Vec2) const override { return true; }
    void OnPress(const Pointer& pointer) override { onDown(pointer); }
    void OnRelease(const Pointer& pointer) override { onUp(pointer); }
    void OnClick(const Pointer& pointer) override { onClick(pointer); }
    void OnDragBegin(const Pointer& pointer) override { onDragBegin(pointer); }
    void OnDrag(const Pointer& pointer) override { onDrag(pointer); }
    void OnDragEnd(const Pointer& pointer) override { onDragEnd(pointer); }
    bool OnWheel(float notches) override {
        onWheel(notches);
        return true;
    }
};

}  // namespace engine
