#pragma once

#include <glm/vec2.hpp>
#include <string>

struct SDL_Window;

namespace engine {

// An SDL window with a current OpenGL ES 3.0 context. Throws StartupError when either cannot be had.
class GlWindow {
public:
    // An offscreen one needs no display.
    enum class Kind { OnScreen, Offscreen };

    GlWindow(Kind kind, const std::string& title, glm::ivec2 size);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    // These two differ on high-density displays: mouse events come in points.
    glm::ivec2 SizeInPixels() const;
    glm::ivec2 SizeInPoints() const;
    void Present() const;

private:
    [[noreturn]] void Fail(const char* what, const char* advice);
    void Close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

}  // namespace engine
