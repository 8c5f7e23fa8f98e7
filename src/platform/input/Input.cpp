/*
 * Gathers events as they are posted and turns them into the state of one frame. BeginFrame removes
 * lifted touches, settles the others, applies queued touches until one has to wait, and then takes
 * over keys, wheel and text. PostPointer is the exception: it changes the visible state at once.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <bitset>
#include <deque>
#include <utility>
#include <vector>

namespace engine {
namespace {

using KeySet = std::bitset<static_cast<std::size_t>(Key::RightMouse) + 1>;

struct Keys {
    KeySet held, pressed, released;
};

struct State {
    std::vector<Touch> touches;
    glm::vec2 pointer{0};
    Keys keys;
    float wheel = 0;
    std::string text;
    bool wantsTextEntry = false;

    std::deque<Touch> postedTouches;
    Keys postedKeys;
    float postedWheel = 0;
    std::string postedText;
} state;

std::size_t Bit(Key key) {
    return static_cast<std::size_t>(key);
}

// False when the event has to wait for the next frame, because this one already shows that finger landing or lifting.
bool Apply(const Touch& event) {
    const auto touch = std::ranges::find(state.touches, event.id, &Touch::id);
    if (touch == state.touches.end()) {
        // A move or lift of an unknown finger is used up without effect, such as a drag that goes
        // on after its touch was canceled.
        if (event.phase != TouchPhase::Began) return true;
        state.touches.push_back(event);
    } else {
        // A tap posted whole shows Began in this frame; its Ended waits, and everything queued
        // behind it waits too, which keeps the order.
        if (touch->phase == TouchPhase::Began || touch->IsLifted()) return false;
        // Several moves in one frame add up to a single delta.
        touch->delta += event.position - touch->position;
        touch->position = event.position;
        if (event.IsLifted()) {
            touch->phase = event.phase;
        } else if (touch->delta != glm::vec2(0)) {
            touch->phase = TouchPhase::Moved;
        }
    }
    state.pointer = event.position;
    return true;
}

}  // namespace

std::span<const Touch> Input::Touches() {
    return state.touches;
}

glm::vec2 Input::PointerPosition() {
    return state.pointer;
}

float Input::Wheel() {
    return state.wheel;
}

bool Input::IsHeld(Key key) {
    return state.keys.held[Bit(key)];
}

bool Input::WasPressed(Key key) {
    return state.keys.pressed[Bit(key)];
}

bool Input::WasReleased(Key key) {
    return state.keys.released[Bit(key)];
}

const std::string& Input::TypedText() {
    return state.text;
}

void Input::SetTextEntry(bool wanted) {
    state.wantsTextEntry = wanted;
}

bool Input::WantsTextEntry() {
    return state.wantsTextEntry;
}

void Input::PostTouch(int id, TouchPhase phase, glm::vec2 position) {
    state.postedTouches.push_back({.id = id, .position = position, .phase = phase});
}

void Input::PostPointer(glm::vec2 position) {
    state.pointer = position;
}

void Input::PostKey(Key key, bool isDown) {
    Keys& keys = state.postedKeys;
    // A release without a recorded press is ignored, as when ReleaseAll has already let the key
    // go.
    if (!isDown && !keys.held[Bit(key)]) return;
    // A key that goes down and up between frames ends up not held, yet shows as both pressed and
    // released.
    keys.held[Bit(key)] = isDown;
    (isDown ? keys.pressed : keys.released).set(Bit(key));
}

void Input::PostWheel(float notches) {
    state.postedWheel += notches;
}

void Input::PostText(std::string_view text) {
    state.postedText += text;
}

void Input::ReleaseAll() {
    // Queued touches are dropped, so one that has not been shown yet never begins. The
    // cancellations take effect at the next BeginFrame.
    state.postedTouches.clear();
    for (const Touch& touch : state.touches) PostTouch(touch.id, TouchPhase::Canceled, touch.position);
    state.postedKeys.released |= std::exchange(state.postedKeys.held, {});
}

void Input::BeginFrame() {
    std::erase_if(state.touches, [](const Touch& touch) { return touch.IsLifted(); });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = glm::vec2(0);
    }
    while (!state.postedTouches.empty() && Apply(state.postedTouches.front())) state.postedTouches.pop_front();

    state.keys = state.postedKeys;
    // Presses and releases last one frame, but held stays in the posted keys, since no new event
    // comes for a key that stays down.
    state.postedKeys.pressed.reset();
    state.postedKeys.released.reset();
    state.wheel = std::exchange(state.postedWheel, 0.0f);
    state.text = std::exchange(state.postedText, {});
}

void Input::Reset() {
    state = {};
}

}  // namespace engine
