/*
 * Drives the game in real time from SDL's event queue. Run empties the queue first, so that input
 * is posted and pauses are applied before the frame that should see them. It then measures the
 * time since the last frame, runs and draws one, passes the game's wishes on to SDL and sleeps off
 * what is left of the frame. While paused it only waits for events. Finger and mouse positions are
 * turned into screen pixels with y up before they reach Input.
 */
#include "platform/host/WindowHost.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/audio/Audio.h"
#include "platform/host/Device.h"
#include "platform/host/Screen.h"
#include "platform/host/StartupError.h"
#include "platform/scene/Log.h"

namespace engine {
namespace {

using Ticks = std::chrono::steady_clock;
using Duration = std::chrono::duration<float>;

// After a stall the game slows down for one frame rather than leaping ahead.
constexpr float kLongestFrame = 1 / 3.0f;
constexpr int kPausedPollMs = 100;

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_LEFT: return Key::LeftArrow;
        case SDLK_RIGHT: return Key::RightArrow;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        default: return std::nullopt;
    }
}

void HandleKey(const SDL_KeyboardEvent& event) {
    const auto key = KeyOf(event.keysym.sym);
    // Auto-repeat is dropped so that a held key counts as one press; only Backspace goes on being
    // pressed while it is held.
    if (key && (!event.repeat || key == Key::Backspace)) Input::PostKey(*key, event.state == SDL_PRESSED);
}

void ReadDeviceLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // SDL lists the preferred locale first. With no list or no language the code keeps its earlier
    // value.
    if (locales && locales->language) Device::languageCode = locales->language;
    SDL_free(locales);
}

bool OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("Cannot open {}: {}", Log::Address(url), SDL_GetError());
    return false;
}

}  // namespace

WindowHost::WindowHost() : window(GlWindow::Kind::OnScreen, Device::productName, Screen::Size()) {
    // The window was asked for at Screen's size, but on a high-density display it has more pixels,
    // so the real size is read back.
    Screen::SetSize(window.SizeInPixels());
    ReadDeviceLanguage();
    Device::urlOpener = OpenInBrowser;
    if (!Audio::Open(Audio::Output::Speakers)) Log::Info("There is no sound device, so the game is silent.");
}

WindowHost::~WindowHost() {
    Device::urlOpener = nullptr;
}

std::filesystem::path WindowHost::DefaultDataFolder() {
    char* path = SDL_GetPrefPath(nullptr, Device::productName.c_str());
    if (!path)
        throw StartupError(fmt::format("There is no data folder ({}). Name one with --data-dir.", SDL_GetError()));
    // The path holds its own copy, so SDL's buffer can be freed before returning.
    std::filesystem::path folder = path;
    SDL_free(path);
    return folder;
}

void WindowHost::Run() {
    auto lastFrame = Ticks::now();
    while (!IsAskedToQuit()) {
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
        Audio::SetAsleep(IsPaused());
        if (IsPaused()) {
            // Without an event to fill, SDL leaves what arrived in the queue for the next turn of
            // the loop. The timeout bounds how long a quit request from a signal goes unnoticed.
            SDL_WaitEventTimeout(nullptr, kPausedPollMs);
            // Moving this along keeps the paused time out of the first frame after resuming.
            lastFrame = Ticks::now();
            continue;
        }

        const auto now = Ticks::now();
        const Duration elapsed = now - std::exchange(lastFrame, now);
        // Read again before each frame, so that a resized window is laid out and drawn at its new
        // size.
        Screen::SetSize(window.SizeInPixels());
        RunFrame(std::min(elapsed.count(), kLongestFrame), [this] { Draw(); });
        FollowGameWishes();

        if (Screen::targetFrameRate > 0) {
            // At a target of 60 a frame has about 16.7 ms; after 6 ms of work it sleeps for the
            // other 10.7. An overrun makes the duration negative, and the sleep returns at once.
            std::this_thread::sleep_for(Duration(1.0f / Screen::targetFrameRate) - (Ticks::now() - now));
        }
    }
    Quit();
}

void WindowHost::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: Device::Quit(); break;
        case SDL_APP_WILLENTERBACKGROUND: Pause(); break;
        case SDL_APP_DIDENTERFOREGROUND: Resume(); break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event.window.event); break;

        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event.key); break;
        case SDL_TEXTINPUT: Input::PostText(event.text.text); break;

        case SDL_FINGERDOWN: HandleFinger(event, TouchPhase::Began); break;
        case SDL_FINGERMOTION: HandleFinger(event, TouchPhase::Moved); break;
        case SDL_FINGERUP: HandleFinger(event, TouchPhase::Ended); break;

        case SDL_MOUSEWHEEL: Input::PostWheel(event.wheel.preciseY); break;
        case SDL_MOUSEMOTION: {
            const glm::vec2 position = MouseToScreen(event.motion.x, event.motion.y);
            Input::PostPointer(position);
            // Motion drags touch 0 only while the left button is down; otherwise just the pointer
            // moves.
            if (event.motion.state & SDL_BUTTON_LMASK) Input::PostTouch(0, TouchPhase::Moved, position);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const SDL_MouseButtonEvent& click = event.button;
            const bool isDown = click.state == SDL_PRESSED;
            if (click.button == SDL_BUTTON_RIGHT) Input::PostKey(Key::RightMouse, isDown);
            if (click.button != SDL_BUTTON_LEFT) break;
            Input::PostTouch(0, isDown ? TouchPhase::Began : TouchPhase::Ended, MouseToScreen(click.x, click.y));
            break;
        }
        default: break;
    }
}

void WindowHost::HandleWindowEvent(int what) {
    switch (what) {
        case SDL_WINDOWEVENT_MINIMIZED:
        // Minimizing can bring both events, and restoring likewise. Pause and Resume ignore a
        // repeated call, so the game is told once.
        case SDL_WINDOWEVENT_FOCUS_LOST: Pause(); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: Resume(); break;
        case SDL_WINDOWEVENT_EXPOSED:
            // No frame runs while paused, so an uncovered window has to be redrawn here.
            if (IsPaused()) Draw();
            break;
        default: break;
    }
}

void WindowHost::Draw() {
    renderer.DrawIntoWindow(window.SizeInPixels());
    window.Present();
}

void WindowHost::HandleFinger(const SDL_Event& event, TouchPhase phase) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // Trackpads report fingers too, but their positions do not refer to points on the screen.
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;

    auto slot = std::find(fingers.begin(), fingers.end(), touch.fingerId);
    if (slot == fingers.end()) {
        // A move or lift of a finger that has no slot is ignored.
        if (phase != TouchPhase::Began) return;
        // With fingers 0 and 1 down, lifting 0 empties its slot and the next finger becomes 0
        // while the other stays 1. The list grows only when there is no gap.
        slot = std::find(fingers.begin(), fingers.end(), std::nullopt);
        if (slot == fingers.end()) slot = fingers.emplace(slot);
        *slot = touch.fingerId;
    }
    // SDL gives fingers as shares of the window from 0 to 1 with y down.
    const glm::vec2 position = glm::vec2(touch.x, 1 - touch.y) * glm::vec2(Screen::Size());
    Input::PostTouch(static_cast<int>(slot - fingers.begin()), phase, position);
    // The slot is freed only after its index has been posted as the touch id.
    if (phase == TouchPhase::Ended) slot->reset();
}

glm::vec2 WindowHost::MouseToScreen(int x, int y) const {
    // Dividing points by points gives a share that holds at any density: x 200 in a window 400
    // points and 800 pixels wide is 0.5, so pixel 400.
    const glm::vec2 share = glm::vec2(x, y) / glm::vec2(window.SizeInPoints());
    return glm::vec2(share.x, 1 - share.y) * glm::vec2(Screen::Size());
}

void WindowHost::FollowGameWishes() const {
    if (const bool wanted = Input::WantsTextEntry(); wanted != static_cast<bool>(SDL_IsTextInputActive())) {
        wanted ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    // Equal values mean a mismatch: neverSleep with the screen saver still enabled, or neither.
    // SDL is called only then.
    if (Screen::neverSleep == static_cast<bool>(SDL_IsScreenSaverEnabled())) {
        Screen::neverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }
}

}  // namespace engine
