#include "platform/host/GlWindow.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "platform/host/StartupError.h"

#ifdef __SANITIZE_ADDRESS__
// The GL driver keeps a few tables for good. Once it is unloaded nothing points at them any more, and the leak checker
// would blame the game; so in a sanitized build no library is ever unloaded.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
#endif

namespace engine {
namespace {

constexpr const char* kNoDisplay = "Run it on a desktop, or use velmora-drive, which needs no display.";
constexpr const char* kNoGl = "Install a graphics driver with OpenGL ES 3.0 (on Debian: libegl1 libgl1-mesa-dri).";
constexpr glm::ivec2 kSmallestWindow{180, 320};
constexpr float kLargestShareOfDesktop = 0.92f;

// With no display SDL settles for a driver that shows nothing, unless that is what was asked for.
bool FellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

// A portrait window is taller than many laptop screens.
glm::ivec2 FittedToDesktop(glm::ivec2 size) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || size.y <= desktop.h) return size;
    return glm::vec2(size) * (kLargestShareOfDesktop * static_cast<float>(desktop.h) / static_cast<float>(size.y));
}

// Mesa's software rasteriser starts a thread per core. Past eight, a frame of the park takes no less time and about a
// tenth more processor time, which a laptop pays in battery and heat. Hardware drivers ignore the setting; a player's
// own setting stands.
void LimitSoftwareRendererThreads() {
    constexpr unsigned kEnough = 8;
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kEnough);
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), /*overwrite=*/0);
}

}  // namespace

GlWindow::GlWindow(Kind kind, const std::string& title, glm::ivec2 size) {
    const bool isOnScreen = kind == Kind::OnScreen;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (!isOnScreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);

    LimitSoftwareRendererThreads();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot open a window", isOnScreen ? kNoDisplay : kNoGl);
    if (isOnScreen && FellBackToNoDisplay()) {
        SDL_SetError("there is no display");
        Fail("Cannot open a window", kNoDisplay);
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the window only receives finished pictures

    if (isOnScreen) size = FittedToDesktop(size);
    const Uint32 flags = isOnScreen ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_OPENGL | flags);
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) Fail("Cannot get a GL context", kNoGl);

    if (!isOnScreen) return;
    SDL_SetWindowMinimumSize(window, kSmallestWindow.x, kSmallestWindow.y);
    SDL_GL_SetSwapInterval(1);
}

GlWindow::~GlWindow() {
    Close();
}

void GlWindow::Fail(const char* what, const char* advice) {
    const std::string message = fmt::format("{} ({}). {}", what, SDL_GetError(), advice);
    Close();
    throw StartupError(message);
}

void GlWindow::Close() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
}

glm::ivec2 GlWindow::SizeInPixels() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

glm::ivec2 GlWindow::SizeInPoints() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    return size;
}

void GlWindow::Present() const {
    SDL_GL_SwapWindow(window);
}

}  // namespace engine
