#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/host/GlWindow.h"
#include "platform/host/Host.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"

union SDL_Event;

namespace engine {

// Runs the game in a window, in real time and with sound. The left mouse button is touch 0, escape is the back key,
// and a window that loses the focus is in the background: that time is paid as time away, so it must not also be
// played.
class WindowHost : public Host {
public:
    WindowHost();
    ~WindowHost();

    // Returns when the game has quit.
    void Run();

    // The per-user folder in which the system wants this game's files.
    static std::filesystem::path DefaultDataFolder();

private:
    void Draw();
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int what);
    void HandleFinger(const SDL_Event& event, TouchPhase phase);
    glm::vec2 MouseToScreen(int x, int y) const;
    void FollowGameWishes() const;

    GlWindow window;
    Renderer renderer;
    // A finger's touch id is its index here; a lifted one leaves a gap for the next.
    std::vector<std::optional<std::int64_t>> fingers;
};

}  // namespace engine
