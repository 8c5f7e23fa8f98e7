#include "platform/render/Renderer.h"

#include <GLES3/gl3.h>
#include <SDL_image.h>

#include <optional>
#include <utility>

#include "platform/host/Allocator.h"
#include "platform/host/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshPass.h"
#include "platform/render/WorldPass.h"
#include "platform/render/ui/UiPass.h"
#include "platform/storage/Files.h"
#include "platform/ui/Canvas.h"

namespace engine {
namespace {

using TargetLayout = gl::Target::Layout;

const gl::Target& Sized(gl::Target& target, glm::ivec2 size, TargetLayout layout) {
    if (!target || target.Size() != size) target = gl::Target(size, layout);
    return target;
}

}  // namespace

// Where a frame goes: a picture of the screen's size, or the window itself when that is the screen's size.
struct Destination {
    const gl::Target* frame = nullptr;  // none for the window
    glm::ivec2 size;

    void Bind() const { frame ? frame->Bind() : gl::BindWindow(size); }
    void CopyFrom(const gl::Target& picture) const {
        frame ? picture.CopyColorTo(*frame) : picture.CopyColorToWindow(size);
    }
};

struct Renderer::Passes {
    void Draw(Layers layers, const Destination& to) {
        to.Bind();
        if (const Camera* camera = Camera::Main(); camera && layers == Layers::All && !Canvas::IsWorldHidden()) {
            DrawWorld(*camera, to);
        } else {
            ClearTo(kBlack);
        }
        to.Bind();
        if (layers != Layers::Nothing) ui.Draw();
    }

    void DrawWorld(const Camera& camera, const Destination& to) {
        const glm::ivec2 size = Screen::RenderSize();
        if (isSoftware) return DrawWorldSmoothed(camera, size, to);
        world.Draw(camera, Sized(samples, size, TargetLayout::MultisampledColorAndDepth));
        if (size == to.size && to.frame) return to.CopyFrom(samples);
        samples.CopyColorTo(Sized(resolved, size, TargetLayout::Color));
        to.CopyFrom(resolved);
    }

    // A software renderer pays for every sample, so there the world is drawn once a pixel and its edges smoothed
    // afterwards: the same picture at a quarter of the samples.
    void DrawWorldSmoothed(const Camera& camera, glm::ivec2 size, const Destination& to) {
        world.Draw(camera, Sized(samples, size, TargetLayout::ColorAndDepth));
        const bool isFullSize = size == to.size;
        isFullSize ? to.Bind() : Sized(resolved, size, TargetLayout::Color).Bind();
        if (!smoothing) smoothing = gl::Program("smooth");
        smoothing.Use();
        samples.Image().Bind();
        smoothing.Set("picture", 0);
        smoothing.Set("texel", Vec2(1) / Vec2(size));
        gl::DrawOverTarget();
        if (!isFullSize) to.CopyFrom(resolved);
    }

    // Drawn rather than copied: a software renderer builds the code of a copy between the frame's format and the
    // window's anew in every run, which would hold up the first frame by tens of milliseconds.
    void Present(glm::ivec2 windowPixels) {
        gl::BindWindow(windowPixels);
        for (const GLenum setting : {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST, GL_DITHER})
            glDisable(setting);
        if (!presenting) presenting = gl::Program("present");
        presenting.Use();
        frame.Image().Bind();
        presenting.Set("picture", 0);
        presenting.Set("windowSize", Vec2(windowPixels));
        gl::DrawOverTarget();
    }

    const bool isSoftware = gl::IsSoftwareRenderer();
    gl::Program smoothing;
    gl::Program presenting;
    WorldPass world;
    UiPass ui;
    gl::Target samples;
    gl::Target resolved;
    gl::Target frame;
    std::optional<glm::ivec2> drawnIntoWindow;  // the window's size, when the last frame went straight into it
};

Renderer::Renderer()
    : device(Files::AssetPath("shaders"),
             Files::DataPath().empty() ? std::filesystem::path() : Files::DataPath("programs")),
      passes(std::make_unique<Passes>()) {}

Renderer::~Renderer() = default;

void Renderer::Draw(Layers layers) {
    gl::stats = {};
    passes->drawnIntoWindow.reset();
    passes->Draw(layers, {&Sized(passes->frame, Screen::Size(), TargetLayout::Color), Screen::Size()});
    EndFrame();
}

void Renderer::DrawIntoWindow(glm::ivec2 windowPixels) {
    if (windowPixels != Screen::Size()) {
        Draw();
        return Present(windowPixels);
    }
    gl::stats = {};
    passes->frame = {};
    passes->drawnIntoWindow = windowPixels;
    passes->Draw(Layers::All, {nullptr, windowPixels});
    EndFrame();
}

void Renderer::EndFrame() {
    stats = gl::stats;
    device.FrameDrawn();
    // The compiler keeps 7 MB of tables once it has run, and a later program is seldom compiled: most come from the
    // store. Making the tables again takes 3 ms.
    if (std::exchange(compiledWhenReleased, gl::programs.compiled) == gl::programs.compiled) return;
    gl::ReleaseCompiler();
    GiveBackFreedMemory();
}

void Renderer::Present(glm::ivec2 windowPixels) const {
    passes->Present(windowPixels);
}

void Renderer::Finish() const {
    glFinish();
}

std::vector<std::uint8_t> Renderer::ReadPixels() const {
    if (passes->drawnIntoWindow) return gl::ReadWindowPixels(*passes->drawnIntoWindow);
    return passes->frame.ReadPixels();
}

void Renderer::SavePng(const std::filesystem::path& file) const {
    std::vector<std::uint8_t> pixels = ReadPixels();
    for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = 255;

    const glm::ivec2 size = passes->drawnIntoWindow.value_or(passes->frame.Size());
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

}  // namespace engine
