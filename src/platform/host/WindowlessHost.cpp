/*
 * Runs the game in fixed steps of simulated time. Both kinds of step go through Advance, which
 * moves the clock before the frame runs, while SaveShot draws without advancing it. The window and
 * renderer are made at the first drawing and then kept.
 */
#include "platform/host/WindowlessHost.h"

#include "platform/host/Clock.h"
#include "platform/host/Device.h"
#include "platform/host/GlWindow.h"
#include "platform/host/Screen.h"
#include "platform/render/Renderer.h"
#include "platform/services/Http.h"
#include "platform/ui/Ui.h"

namespace engine {

struct WindowlessHost::Graphics {
    // Declared before the renderer, so the context exists before the renderer is made and outlives
    // it.
    GlWindow window{GlWindow::Kind::Offscreen, Device::productName, Screen::Size()};
    Renderer renderer;
};

// Defaulted here, where Graphics is complete, because the unique_ptr must be able to delete it.
WindowlessHost::WindowlessHost() = default;
WindowlessHost::~WindowlessHost() = default;

void WindowlessHost::Step() {
    Advance({});
}

void WindowlessHost::StepAndDraw(Layers layers) {
    Renderer& renderer = NeedGraphics().renderer;
    Advance([&renderer, layers] {
        renderer.Draw(layers);
        renderer.Finish();
    });
}

void WindowlessHost::SaveShot(const std::filesystem::path& file) {
    Renderer& renderer = NeedGraphics().renderer;
    // No frame runs here, so the UI must be laid out explicitly.
    LayoutUi();
    renderer.Draw();
    renderer.SavePng(file);
}

WindowlessHost::DrawStats WindowlessHost::LastDraw() const {
    if (!graphics) return {};
    const gl::Stats stats = graphics->renderer.Stats();
    return {.triangles = stats.triangles, .drawCalls = stats.drawCalls};
}

void WindowlessHost::Advance(const std::function<void()>& draw) {
    constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;
    Clock::Advance(kFrameSeconds);
    Http::WaitForNetwork(kFrameSeconds);
    RunFrame(kFrameSeconds, draw);
}

WindowlessHost::Graphics& WindowlessHost::NeedGraphics() {
    if (!graphics) graphics = std::make_unique<Graphics>();
    return *graphics;
}

}  // namespace engine
