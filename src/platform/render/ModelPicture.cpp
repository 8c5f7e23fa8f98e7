#include "platform/render/ModelPicture.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/MeshBatches.h"
#include "platform/render/MeshPass.h"
#include "platform/render/MeshRenderer.h"

namespace engine {
namespace {

constexpr Vec3 kTowardsSunFromViewer{-0.5f, 0.85f, -0.55f};
constexpr float kShadowTexelsAcross = 512;
constexpr float kFrameSlack = 1.04f;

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
    return {pixels, pixels, picture.ReadPixels(), true};
}

Sprite RegisterModelSprite(std::string key, Template model, PictureView view) {
    return RegisterSprite(std::move(key), [model = std::move(model), view](int pixels) {
        return DrawModelPicture(*model(), pixels, view);
    });
}

}  // namespace engine
