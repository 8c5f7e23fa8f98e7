#include "platform/render/ModelPicture.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/MeshBatches.h"
#include "platform/render/MeshPass.h"
#include "platform/render/MeshRenderer.h"

namespace engine {
namespace {

constexpr Vec3 kTowardsSunFromViewer{-0.5f, 0.85f, -0.55f};
constexpr float kShadowTexelsAcross = 512;
constexpr float kFrameSlack = 1.06f;
constexpr float kOutlineShare = 0.012f;                       // of the picture's side
constexpr std::array<float, 4> kOutlineInk{53, 31, 20, 191};  // premultiplied

struct Sitter {
    void Gather(const Object& object, const Mat4& pose) {
        for (const auto& component : object.Components()) {
            const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get());
            if (!renderer || !renderer->IsEnabled() || !renderer->mesh) continue;

            Mesh::Instance instance = renderer->AsInstance();
            instance.toWorld = pose;
            (renderer->IsTransparent() ? transparent : solid).Add(*renderer->mesh, instance);
            space.Add(renderer->mesh->bounds.Transformed(pose));
            const Mat4 toView = view * pose;
            for (const Vertex& vertex : renderer->mesh->vertices) seen.Add(Vec3(toView * Vec4(vertex.position, 1)));
        }
        for (const ObjectPtr& child : object.Children()) {
            if (child->IsActiveSelf()) Gather(*child, pose * child->LocalMatrix());
        }
    }

    Mat4 Framing(float zoom) const {
        const Vec3 center = seen.Center();
        const float half = std::max(seen.Size().x, seen.Size().y) / 2 * kFrameSlack / zoom;
        return glm::orthoLH_NO(center.x - half, center.x + half, center.y - half, center.y + half, seen.min.z - 1,
                               seen.max.z + 1) *
               view;
    }

    Mat4 view;
    MeshBatches solid{};
    MeshBatches transparent{};
    Bounds space{};
    Bounds seen{};
};

// Lays the picture over a fattened silhouette of itself, so that pale and thin parts show on any ground.
std::vector<std::uint8_t> Outlined(const std::vector<std::uint8_t>& rgba, int side) {
    const float width = kOutlineShare * static_cast<float>(side);
    std::vector<glm::ivec2> pen;
    for (int step = 0; step < 12; ++step) {
        const float angle = kTau * static_cast<float>(step) / 12;
        for (const float reach : {width / 2, width}) {
            const glm::ivec2 offset = glm::round(reach * Vec2(std::cos(angle), std::sin(angle)));
            if (std::ranges::find(pen, offset) == pen.end()) pen.push_back(offset);
        }
    }
    const auto alphaAt = [&](glm::ivec2 at) {
        at = glm::clamp(at, 0, side - 1);
        return rgba[4 * (at.y * side + at.x) + 3];
    };

    std::vector<std::uint8_t> outlined = rgba;
    for (int pixel = 0; pixel < side * side; ++pixel) {
        const glm::ivec2 at(pixel % side, pixel / side);
        const float uncovered = 1 - alphaAt(at) / 255.0f;
        if (uncovered == 0) continue;

        std::uint8_t ink = 0;
        for (const glm::ivec2 offset : pen) ink = std::max(ink, alphaAt(at + offset));
        for (int channel = 0; channel < 4; ++channel) {
            std::uint8_t& value = outlined[4 * pixel + channel];
            value = static_cast<std::uint8_t>(std::min(value + kOutlineInk[channel] * uncovered * ink / 255, 255.0f));
        }
    }
    return outlined;
}

}  // namespace

SpritePixels DrawModelPicture(const Object& model, int pixels, PictureView view) {
    Sitter sitter{glm::mat4_cast(glm::conjugate(Euler(view.pitch, view.yaw, 0)))};
    sitter.Gather(model, Mat4(1));
    if (sitter.seen.Empty()) return {pixels, pixels, std::vector<std::uint8_t>(4 * pixels * pixels), true};

    const SolidDrawing drawing;
    const float texel = glm::length(sitter.space.Size()) / kShadowTexelsAcross;
    Sunlight sunlight(AngleAxis(view.yaw, kUp) * kTowardsSunFromViewer);
    sunlight.Cover(sitter.space, texel, 4 * texel);
    sunlight.RedrawMoving(sitter.space, [&](const Frustum&) { sitter.solid.Draw(); });

    const gl::Target picture(glm::ivec2(pixels), gl::Target::Layout::Color);
    const gl::Target samples(glm::ivec2(pixels), gl::Target::Layout::MultisampledColorAndDepth);
    samples.Bind();
    ClearTo(kClear);
    UseMeshProgram(sitter.Framing(view.zoom), sunlight);
    sitter.solid.Draw();
    BeginBlending();
    sitter.transparent.Draw();
    samples.CopyColorTo(picture);
    return {pixels, pixels, Outlined(picture.ReadPixels(), pixels), true};
}

Sprite RegisterModelSprite(std::string key, Template model, PictureView view) {
    return RegisterSprite(std::move(key), [model = std::move(model), view](int pixels) {
        return DrawModelPicture(*model(), pixels, view);
    });
}

}  // namespace engine
