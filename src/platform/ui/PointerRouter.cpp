/*
 * Turns the frame's touches and wheel into calls on the handlers under them. Process matches each
 * touch by id to a stored Finger: Press adds it, Move and Lift act on it, and Process erases it
 * after the lift. A finger remembers the object that it came down on, and both its press and a
 * later drag look for handlers from there, wherever it is by then. IsFreeFor reads what the other
 * fingers press and drag, to keep a second finger off a handler.
 */
#include "platform/ui/PointerRouter.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Ui.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 22;  // canvas units

PointerRouter router;
const ResetOnShutdown reset{router};

// Positions are in pixels, so the threshold is scaled: at a screen scale of 2 the finger must be
// more than 44 pixels from its press.
bool HasTravelled(const Pointer& pointer) {
    return glm::distance(pointer.position, pointer.pressPosition) > kDragThreshold * Canvas::ScreenScale();
}

// A button that sinks or pulses away from under a resting finger still counts as touched.
bool IsOn(const Pointer& pointer, const PointerHandler& handler) {
    if (UiHandlerAt(pointer.position) == &handler) return true;
    return !HasTravelled(pointer) && handler.IsActiveAndEnabled() && TouchablePoint(handler.GetObject());
}

}  // namespace

bool PointerHandler::IsInteractable() const {
    // Starts at the handler's own object, so a group beside it counts too.
    for (const Object* at = &GetObject(); at; at = at->Parent()) {
        const Group* group = at->Get<Group>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return interactable;
}

void ProcessUiInput() {
    router.Process();
}

std::vector<PointerHandler*> PointerRouter::HandlersAbove(const Object* hit) {
    std::vector<PointerHandler*> handlers;
    for (const Object* at = hit; at; at = at->Parent()) {
        const UiRect* rect = UiRect::Of(*at);
        if (!rect) continue;
        const UiParts& parts = rect->Parts();
        std::ranges::copy_if(parts.handlers, std::back_inserter(handlers), &Component::IsActiveAndEnabled);
        // Checked after the copy, so the handlers on the canvas itself are still included.
        if (parts.canvas && parts.canvas->overrideSorting) break;
    }
    return handlers;
}

void PointerRouter::Process() {
    if (InputField::focused) InputField::focused->ReadKeyboard();
    if (Input::Wheel() != 0) TurnWheel(Input::Wheel());

    for (const Touch& touch : Input::Touches()) {
        const auto finger = std::ranges::find(fingers, touch.id, [](const Finger& each) { return each.pointer.id; });
        if (finger != fingers.end()) {
            finger->pointer.delta = touch.position - finger->pointer.position;
            finger->pointer.position = touch.position;
            // When a known id begins again, its old press is released without a click and without
            // a move for the jump, and Press then starts it afresh.
            const bool hasBegunAgain = touch.phase == TouchPhase::Began;
            if (!hasBegunAgain && finger->pointer.delta != Vec2(0)) Move(*finger);
            if (hasBegunAgain || touch.IsLifted()) {
                Lift(*finger, touch.phase == TouchPhase::Ended);
                fingers.erase(finger);
            }
        }
        if (touch.phase == TouchPhase::Began) Press(touch);
    }
}

void PointerRouter::Press(const Touch& touch) {
    Finger& finger =
        fingers.emplace_back(Finger{{touch.id, touch.position, {0, 0}, touch.position}, UiHitAt(touch.position)});
    const std::vector<PointerHandler*> handlers = HandlersAbove(finger.hit.Get());
    PointerHandler* nearest = handlers.empty() ? nullptr : handlers.front();
    // Comes before the return below, so that a press on nothing also ends the edit.
    if (InputField::focused && InputField::focused.Get() != nearest) InputField::focused->EndEdit();
    if (!nearest) return;

    // Told even when the nearest handler then refuses the press; a ScrollList stops coasting on
    // it.
    for (PointerHandler* above : std::span(handlers).subspan(1)) above->OnPressBelow();
    if (!nearest->IsInteractable() || !IsFreeFor(*nearest, finger)) return;
    finger.pressed = nearest;
    nearest->OnPress(finger.pointer);
}

void PointerRouter::Move(Finger& finger) {
    const Pointer& pointer = finger.pointer;
    // While no handler wants the drag, hasDragged stays false and each further move asks again.
    if (!finger.hasDragged && HasTravelled(pointer)) BeginDrag(finger);

    if (finger.dragged) {
        if (finger.dragged->IsActiveAndEnabled()) finger.dragged->OnDrag(pointer);
    } else if (finger.pressed && !finger.hasExited && !IsOn(pointer, *finger.pressed)) {
        finger.hasExited = true;
        finger.pressed->OnExit(pointer);
    }
}

void PointerRouter::BeginDrag(Finger& finger) {
    const Pointer& pointer = finger.pointer;
    for (PointerHandler* handler : HandlersAbove(finger.hit.Get())) {
        if (!handler->WantsDrag(pointer.position - pointer.pressPosition) || !handler->IsInteractable()) continue;
        // Set even when another finger holds the handler: this one then drags nothing, but cannot
        // click either.
        finger.hasDragged = true;
        if (finger.pressed && finger.pressed != handler) {
            // Emptied before the calls, so that Lift does not release it a second time. A handler
            // that drags its own press keeps it, and gets OnRelease before OnDragEnd.
            const Ref<PointerHandler> left = std::exchange(finger.pressed, nullptr);
            if (!finger.hasExited) left->OnExit(pointer);
            left->OnRelease(pointer);
        }
        if (IsFreeFor(*handler, finger)) {
            finger.dragged = handler;
            handler->OnDragBegin(pointer);
        }
        return;
    }
}

void PointerRouter::Lift(const Finger& finger, bool mayClick) {
    const Pointer& pointer = finger.pointer;
    if (finger.pressed) {
        // Decided before the release, whose listeners may move or cover the handler.
        const bool clicks = mayClick && !finger.hasDragged && IsOn(pointer, *finger.pressed);
        finger.pressed->OnRelease(pointer);
        // Asked again, because a listener to the release may have made it not interactable.
        if (clicks && finger.pressed->IsInteractable()) finger.pressed->OnClick(pointer);
    }
    if (finger.dragged) finger.dragged->OnDragEnd(pointer);
}

void PointerRouter::TurnWheel(float notches) {
    for (PointerHandler* handler : HandlersAbove(UiHitAt(Input::PointerPosition()))) {
        // A list whose content fits returns false, so the wheel goes on to a list around it.
        if (handler->IsInteractable() && handler->OnWheel(notches)) return;
    }
}

bool PointerRouter::IsFreeFor(const PointerHandler& handler, const Finger& finger) const {
    return handler.TakesManyFingers() || std::ranges::none_of(fingers, [&](const Finger& other) {
               return &other != &finger && (other.pressed == &handler || other.dragged == &handler);
           });
}

}  // namespace engine
