#pragma once

#include <glm/vec2.hpp>
#include <span>
#include <string>
#include <string_view>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int id = 0;             // stays the same while the finger is down; the left mouse button is 0
    glm::vec2 position{0};  // screen pixels, y up
    glm::vec2 delta{0};     // movement since the last frame
    TouchPhase phase = TouchPhase::Began;

    bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

// Back is the phone's back key and the desktop's escape.
enum class Key { Back, LeftArrow, RightArrow, Backspace, Enter, RightMouse };

// What the player is doing in this frame. The host posts events whenever they come and BeginFrame turns them into
// state, so that even the quickest tap is seen as Began in one frame and Ended in a later one.
class Input {
public:
    // In the order the fingers came down. A lifted finger is listed for one last frame.
    static std::span<const Touch> Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }
    // Where the mouse or the latest touch was last seen.
    static glm::vec2 PointerPosition();
    // Notches turned in this frame; positive is away from the player.
    static float Wheel();

    static bool IsHeld(Key key);
    static bool WasPressed(Key key);
    static bool WasReleased(Key key);

    // UTF-8 typed in this frame.
    static const std::string& TypedText();
    // An input field asks for the keyboard while it has the focus.
    static void SetTextEntry(bool wanted);
    static bool WantsTextEntry();

    // For hosts and tests.
    static void PostTouch(int id, TouchPhase phase, glm::vec2 position);
    static void PostPointer(glm::vec2 position);
    static void PostKey(Key key, bool isDown);
    static void PostWheel(float notches);
    static void PostText(std::string_view text);
    // Cancels every touch and releases every key, as when the window loses the focus.
    static void ReleaseAll();
    static void BeginFrame();
    static void Reset();
};

}  // namespace engine
