#pragma once

#include <filesystem>
#include <memory>

#include "platform/render/Gl.h"

namespace engine {

// What a frame holds. The lesser two are the floors against which the whole frame is measured.
enum class Layers { All, UiOnly, Nothing };

// Draws the world through the main camera, and the UI over it. Drawing only reads the scene.
// There is one at a time; a GL context must be current for as long as it lives.
class Renderer {
public:
    Renderer();
    ~Renderer();

    // Into a picture of the screen's size; the world within it is drawn at the screen's render size.
    void Draw(Layers layers = Layers::All);
    // Straight into the window when it is the screen's size, sparing a picture of the screen and a copy of it; else
    // drawn as above and presented.
    void DrawIntoWindow(glm::ivec2 windowPixels);
    // These three act on the frame drawn last, Present only on one drawn by Draw.
    void Present(glm::ivec2 windowPixels) const;
    void Finish() const;
    void SavePng(const std::filesystem::path& file) const;  // throws when it cannot be written

    std::vector<std::uint8_t> ReadPixels() const;  // RGBA, top row first
    gl::Stats Stats() const { return stats; }

private:
    void EndFrame();

    struct Passes;

    gl::Device device;
    std::unique_ptr<Passes> passes;
    gl::Stats stats;
    int compiledWhenReleased = 0;
};

}  // namespace engine
