#pragma once

#include <filesystem>
#include <memory>

#include "platform/host/Host.h"
#include "platform/render/Renderer.h"

namespace engine {

// Runs the game on simulated time with no display and no sound, one frame whenever it is asked to. A GL context is
// made only when something is first drawn, so whatever merely plays needs none.
class WindowlessHost : public Host {
public:
    static constexpr int kFramesPerSecond = 60;

    struct DrawStats {
        int triangles = 0;
        int drawCalls = 0;
    };

    WindowlessHost();
    ~WindowlessHost();

    void Step();
    // Returns only when the picture is finished, so that it can be timed.
    void StepAndDraw(Layers layers = Layers::All);
    // Draws the game as it stands; no time passes.
    void SaveShot(const std::filesystem::path& file);
    // Of the frame drawn last; zeros before the first.
    DrawStats LastDraw() const;

private:
    struct Graphics;

    void Advance(const std::function<void()>& draw);
    Graphics& NeedGraphics();

    std::unique_ptr<Graphics> graphics;
};

}  // namespace engine
