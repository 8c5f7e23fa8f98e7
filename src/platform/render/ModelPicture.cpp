/*
 * Draws a model off screen and hands back its pixels. A Sitter walks the object tree, sorting
 * meshes into solid and blended batches while measuring them in model and in view space; the view
 * box then becomes an orthographic projection. DrawFramed renders shadow, solids and blended parts
 * in that order, reads the result back and adds an outline. The registered sprites and clips hold
 * closures that build a fresh model whenever they paint, and the frames of one clip share a single
 * ClipFraming.
 */
#include "platform/render/ModelPicture.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/motion/Animator.h"
#include "platform/render/MeshBatches.h"
#include "platform/render/MeshPass.h"
#include "platform/render/MeshRenderer.h"
#include "platform/storage/Assets.h"

namespace engine {
namespace {

constexpr Vec3 kTowardsSunFromViewer{-0.5f, 0.85f, -0.55f};
constexpr float kShadowTexelsAcross = 512;
constexpr float kFrameSlack = 1.06f;
constexpr float kOutlineShare = 0.012f;                       // of the picture's side
constexpr std::array<float, 4> kOutlineInk{53, 31, 20, 191};  // premultiplied
// A clip is a handful of small pictures: enough to read as motion, few enough to cost little.
constexpr int kClipFrames = 10;
constexpr float kClipFramesPerSecond = 5;
// How far a model without a motion of its own turns each way. A whole turn would frame a long model small.
constexpr float kSwayDegrees = 30;

// Set `view` first, since Gather measures with it; Framing is of use only after Gather. The root's
// own transform and active flag are ignored, while an inactive child drops its whole subtree.
struct Sitter {
    void Gather(const Object& object, const Mat4& pose) {
        for (const auto& component : object.Components()) {
            const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get());
            if (!renderer || !renderer->IsEnabled() || !renderer->mesh) continue;

            Mesh::Instance instance = renderer->AsInstance();
            // AsInstance filled in the object's world matrix. The pose gathered from the root down
            // replaces it, so the picture does not depend on where the model stands.
            instance.toWorld = pose;
            (renderer->IsTransparent() ? transparent : solid).Add(*renderer->mesh, instance);
            space.Add(renderer->mesh->bounds.Transformed(pose));
            const Mat4 toView = view * pose;
            // Measured by vertex, because the box of a turned box is larger than the mesh and
            // would make the model smaller in its picture.
            for (const Vertex& vertex : renderer->mesh->Unpacked().vertices)
                seen.Add(Vec3(toView * Vec4(vertex.position, 1)));
        }
        for (const ObjectPtr& child : object.Children()) {
            if (child->IsActiveSelf()) Gather(*child, pose * child->LocalMatrix());
        }
    }

    Mat4 Framing(float zoom) const {
        const Vec3 center = seen.Center();
        // A square on the longer side: a view box of 2 by 1 at zoom 1 gives a half side of 1.06.
        // The extra unit of depth at each end keeps even a flat model between the planes.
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
    // A side of 64 gives a width of 0.77. Rounded to whole pixels, the 24 candidate offsets then
    // shrink to 5: the pixel itself and its four neighbours. Skipping duplicates saves reading the
    // same pixel again in the loop below.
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
        // A pen that reaches over the border reads the nearest border pixel instead of memory
        // outside the picture.
        at = glm::clamp(at, 0, side - 1);
        return rgba[4 * (at.y * side + at.x) + 3];
    };

    std::vector<std::uint8_t> outlined = rgba;
    for (int pixel = 0; pixel < side * side; ++pixel) {
        const glm::ivec2 at(pixel % side, pixel / side);
        const float uncovered = 1 - alphaAt(at) / 255.0f;
        if (uncovered == 0) continue;

        std::uint8_t ink = 0;
        // Reads from `rgba`, not from `outlined`, or ink already laid down would spread on from
        // pixel to pixel.
        for (const glm::ivec2 offset : pen) ink = std::max(ink, alphaAt(at + offset));
        for (int channel = 0; channel < 4; ++channel) {
            std::uint8_t& value = outlined[4 * pixel + channel];
            // The ink goes underneath, so it shows only through what the picture leaves uncovered.
            // Beside an opaque pixel, an empty one gets alpha 191 and one of alpha 128 gets 128 +
            // 191 * 0.498, or 223. The cap keeps a larger sum from overflowing the byte.
            value = static_cast<std::uint8_t>(std::min(value + kOutlineInk[channel] * uncovered * ink / 255, 255.0f));
        }
    }
    return outlined;
}

Mat4 ViewFrom(PictureView view) {
    // The conjugate of a unit quaternion is its inverse, which turns the world into the camera's
    // axes. No position is needed, as Framing centres on the measured box.
    return glm::mat4_cast(glm::conjugate(Euler(view.pitch, view.yaw, 0)));
}

// Pictures the model as if it filled `framing`, in view space; or, when that is empty, as it stands.
SpritePixels DrawFramed(const Object& model, int pixels, PictureView view, const Bounds& framing) {
    Sitter sitter{ViewFrom(view)};
    sitter.Gather(model, Mat4(1));
    if (sitter.seen.Empty()) return {pixels, pixels, std::vector<std::uint8_t>(4 * pixels * pixels), true};
    // Replaces only the view box. `space` stays that of the model itself, as the shadow has to
    // cover what is drawn now.
    if (!framing.Empty()) sitter.seen = framing;

    const SolidDrawing drawing;
    // The box's diagonal is its longest extent, so this many texels span it from whatever
    // direction the light comes.
    const float texel = glm::length(sitter.space.Size()) / kShadowTexelsAcross;
    // Turned with the yaw, so the light falls from the viewer's upper left however the model is
    // turned.
    Sunlight sunlight(AngleAxis(view.yaw, kUp) * kTowardsSunFromViewer);
    sunlight.Cover(sitter.space, texel, 4 * texel);
    sunlight.RedrawMoving(sitter.space, [&](const Frustum&) { sitter.solid.Draw(); });

    const gl::Target picture(glm::ivec2(pixels), gl::Target::Layout::Color);
    const gl::Target samples(glm::ivec2(pixels), gl::Target::Layout::MultisampledColorAndDepth);
    samples.Bind();
    ClearTo(kClear);
    UseMeshProgram(sitter.Framing(view.zoom), sunlight);
    // Solids come first: blended parts hide nothing, so a solid drawn after them would paint over
    // them.
    sitter.solid.Draw();
    BeginBlending();
    sitter.transparent.Draw();
    // Multisampled pixels cannot be read back directly, so they are resolved into the plain target
    // first.
    samples.CopyColorTo(picture);
    return {pixels, pixels, Outlined(picture.ReadPixels(), pixels), true};
}

// A model in motion, posed at a point of its loop from 0 to 1.
class Loop {
public:
    Loop(const Template& model, PictureView view) : built(model()), view(view) {
        const Animator* animator = built->Get<Animator>();
        if (!animator) animator = built->GetInChildren<Animator>(true);
        clip = animator ? animator->CurrentClip() : nullptr;
        // Without a clip that has a pose function `posed` stays null, and PoseAt turns the view
        // instead of the model.
        if (clip && clip->pose) posed = &animator->GetObject();
    }

    // Returns where it is seen from at that point.
    PictureView PoseAt(float t) {
        // One whole sine wave, so the loop closes: from a yaw of -30 it reaches 0 at t = 0.25 and
        // -60 at t = 0.75.
        if (!posed)
            return {.yaw = view.yaw + kSwayDegrees * std::sin(kTau * t), .pitch = view.pitch, .zoom = view.zoom};
        clip->pose(*posed, t);
        return view;
    }

    const Object& Model() const { return *built; }

private:
    ObjectPtr built;
    PictureView view;
    std::shared_ptr<const AnimationClip> clip;
    // Points into the tree held by `built`, so it must not outlive it.
    Object* posed = nullptr;
};

float FrameTime(int frame) {
    // Frame 9 is at 0.9. The point 1 is left out, because it would show frame 0 twice in a row.
    return static_cast<float>(frame) / kClipFrames;
}

// Every frame of a clip is framed alike, by the space that the whole loop passes through, so that nothing jumps.
struct ClipFraming {
    std::optional<Bounds> seen;

    // Worked out by the first frame that is painted, on a model of its own, and kept for the
    // others. Each pose is measured in the view it will be drawn from, so the union fits the
    // swaying loop too.
    const Bounds& Of(const Template& model, PictureView view) {
        if (seen) return *seen;
        Loop loop(model, view);
        seen.emplace();
        for (int frame = 0; frame < kClipFrames; ++frame) {
            Sitter sitter{ViewFrom(loop.PoseAt(FrameTime(frame)))};
            sitter.Gather(loop.Model(), Mat4(1));
            seen->Add(sitter.seen);
        }
        return *seen;
    }
};

}  // namespace

SpritePixels DrawModelPicture(const Object& model, int pixels, PictureView view) {
    return DrawFramed(model, pixels, view, {});
}

Sprite RegisterModelSprite(std::string key, Template model, PictureView view) {
    return RegisterSprite(std::move(key), [model = std::move(model), view](int pixels) {
        return DrawModelPicture(*model(), pixels, view);
    });
}

void RegisterModelClip(std::string key, Template model, PictureView view) {
    Assets::RegisterClip(key, [key, model = std::move(model), view] {
        VideoClip clip{.frames = {}, .framesPerSecond = kClipFramesPerSecond};
        const auto framing = std::make_shared<ClipFraming>();
        for (int frame = 0; frame < kClipFrames; ++frame) {
            const auto paint = [model, view, framing, t = FrameTime(frame)](int pixels) {
                Loop loop(model, view);
                // Must come before the drawing, as it is what puts the model into its pose.
                const PictureView posed = loop.PoseAt(t);
                return DrawFramed(loop.Model(), pixels, posed, framing->Of(model, view));
            };
            clip.frames.push_back(RegisterSprite(fmt::format("{}#{}", key, frame), paint));
        }
        return clip;
    });
}

}  // namespace engine
