/*
 * Keeps `scrolled`, the length of content hidden before the view, and moves it by finger, wheel,
 * code or its own momentum. All of these end in MoveTo, which tells the listeners. JumpTo stops
 * the motion and stays within the range, while OnDrag and Coast may pass an end. LateUpdate
 * measures the speed during a drag and lets the list coast afterwards.
 */
#include "platform/ui/ScrollList.h"

#include "platform/ui/Survey.h"

namespace engine {
namespace {

constexpr float kWheelStep = 160;   // units a notch
constexpr float kEdgeGive = 0.55f;  // how closely the content follows a finger that has just passed an end
constexpr float kRestingSpeed = 8;  // units a second
constexpr float kRestingOvershoot = 0.5f;

// Rates of exponential decay, a second.
constexpr float kFriction = 2.4f;
constexpr float kEdgeFriction = 30;
constexpr float kEdgeSpring = 14;
constexpr float kSpeedMemory = 25;

// The share that is left after this time; being exponential, it comes out the same however the
// time is cut into frames.
float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

}  // namespace

float ScrollList::ViewLength() const {
    return UiRect::Of(GetObject())->Size()[Axis()];
}

float ScrollList::Range() const {
    return content ? std::max(content->Size()[Axis()] - ViewLength(), 0.0f) : 0;
}

float ScrollList::NormalizedPosition() const {
    const float share = InverseLerp(0, Range(), scrolled);
    return direction == Direction::Vertical ? 1 - share : share;
}

void ScrollList::SetNormalizedPosition(float position) {
    // Range reads sizes, which must be up to date first.
    LayoutNow(GetObject());
    JumpTo(Range() * (direction == Direction::Vertical ? 1 - position : position));
}

void ScrollList::ScrollTo(Object& target) {
    if (!content || !target.IsWithin(content->GetObject())) return;
    LayoutNow(target);

    // Not by way of the screen: the window may still be scaled to nothing.
    const UiRect* rect = UiRect::Of(target);
    Vec4 center{rect ? rect->LocalRect().Center() : Vec2(0), 0, 1};
    for (const Object* at = &target; at != &content->GetObject(); at = at->Parent())
        center = at->LocalMatrix() * center;

    const Rect whole = content->LocalRect();
    // With the content's top at 0, a center at -700 and a view of 400, this asks for 500; JumpTo
    // then clamps it.
    JumpTo((direction == Direction::Vertical ? whole.max.y - center.y : center.x - whole.min.x) - ViewLength() / 2);
}

void ScrollList::LateUpdate() {
    const float seconds = Time::RealDelta();
    if (seconds <= 0) return;
    if (dragging) {
        // Smooths uneven steps: at 60 frames a second the old speed keeps about 66% of the weight.
        velocity = Lerp((scrolled - scrolledLastFrame) / seconds, velocity, Decay(kSpeedMemory, seconds));
    } else if (scrolled != 0 || velocity != 0) {
        Coast(seconds);
    }
    scrolledLastFrame = scrolled;
}

void ScrollList::Coast(float seconds) {
    const float free = scrolled + velocity * seconds;
    const float inRange = std::clamp(free, 0.0f, Range());
    // Only the part past an end is pulled back: with a range of 600, resting at 630 becomes about
    // 623.8 after a sixtieth of a second.
    const float overshoot = (free - inRange) * Decay(kEdgeSpring, seconds);
    velocity *= Decay(overshoot == 0 ? kFriction : kEdgeFriction, seconds);
    if (std::abs(velocity) < kRestingSpeed) velocity = 0;
    MoveTo(std::abs(overshoot) < kRestingOvershoot ? inRange : inRange + overshoot);
}

void ScrollList::OnDisable() {
    // A finger still down then moves nothing, as OnDrag checks this flag.
    dragging = false;
    JumpTo(scrolled);
}

bool ScrollList::WantsDrag(Vec2 drag) const {
    return Range() > 0 && std::abs(drag[Axis()]) >= std::abs(drag[1 - Axis()]);
}

void ScrollList::OnDragBegin(const Pointer& pointer) {
    dragging = true;
    // Taken from the press, so the travel before the drag began is caught up.
    grip = scrolled + Along(pointer.pressPosition);
}

void ScrollList::OnDrag(const Pointer& pointer) {
    if (!dragging || ViewLength() <= 0) return;
    const float pulled = grip - Along(pointer.position);
    const float inRange = std::clamp(pulled, 0.0f, Range());
    const float beyond = (pulled - inRange) * kEdgeGive;
    // The give flattens out below one view length: in a view of 400, a pull of 100 past the end
    // shows about 48.
    MoveTo(inRange + beyond / (1 + std::abs(beyond) / ViewLength()));
}

bool ScrollList::OnWheel(float notches) {
    JumpTo(scrolled - notches * kWheelStep);
    return Range() > 0;
}

// How far into the view a point lies, in the direction of the content.
float ScrollList::Along(Vec2 screenPoint) const {
    const Placement placement = ScreenPlacement(GetObject());
    const Vec2 local = placement.IsFlat() ? Vec2(0) : placement.Unapply(screenPoint);
    // Content runs downwards while y points up.
    return direction == Direction::Vertical ? -local.y : local.x;
}

void ScrollList::JumpTo(float position) {
    velocity = 0;
    MoveTo(std::clamp(position, 0.0f, Range()));
}

void ScrollList::MoveTo(float position) {
    // Stored before the event, so listeners read the new position.
    if (std::exchange(scrolled, position) != position) onScrolled();
}

}  // namespace engine
