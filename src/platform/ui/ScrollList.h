#pragma once

#include "platform/ui/Pointer.h"

namespace engine {

// A clipped window onto `content`, a child (usually a Stack or a Grid) that it stretches across and slides along.
// Left without a size of its own, it is as long as its content, up to its rectangle's maxSize.
class ScrollList : public PointerHandler {
public:
    enum class Direction { Vertical, Horizontal };

    explicit ScrollList(Direction direction = Direction::Vertical) : direction(direction) {}

    Direction direction;
    Ref<UiRect> content;
    Event<> onScrolled;

    // 0 at the left or the bottom, 1 at the right or the top.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    void ScrollToStart() { JumpTo(0); }
    // Brings a descendant as near to the middle as the ends allow.
    void ScrollTo(Object& target);

    // Units of content hidden before the view, and the most that can be.
    float Scrolled() const { return scrolled; }
    float Range() const;
    int Axis() const { return direction == Direction::Horizontal ? 0 : 1; }

private:
    void LateUpdate() override;
    void OnDisable() override;
    bool WantsDrag(Vec2 drag) const override;
    void OnPress(const Pointer&) override { velocity = 0; }
    void OnPressBelow() override { velocity = 0; }
    void OnDragBegin(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer&) override { dragging = false; }
    bool OnWheel(float notches) override;

    float ViewLength() const;
    void Coast(float seconds);
    float Along(Vec2 screenPoint) const;
    void JumpTo(float position);
    void MoveTo(float position);

    float scrolled = 0;
    float velocity = 0;
    float scrolledLastFrame = 0;
    float grip = 0;  // the point of the content that the finger holds
    bool dragging = false;
};

}  // namespace engine
