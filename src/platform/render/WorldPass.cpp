/*
 * Draws one view of the world: it sorts the renderers into lists, brings the shadow map up to
 * date, then draws solids, scenery, sea, transparent things and effects in that order. Gathering
 * has to come before the shadows, because it makes the offers that the scenery's commit acts on.
 * Shadows come before the target is bound, since they draw into framebuffers of their own. Static
 * renderers that the scenery accepts are left out of the lists.
 */
#include "platform/render/WorldPass.h"

#include "platform/render/Camera.h"
#include "platform/render/MeshBatches.h"
#include "platform/render/MeshPass.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Water.h"

namespace engine {
namespace {

constexpr Vec3 kTowardsSun{-0.55f, 0.85f, -0.24f};
constexpr float kShadowTexel = 0.1f;
constexpr float kShadowMargin = 24;  // for what moves beyond the scenery: boats, mostly
constexpr float kLowestGround = -2;
// Shadows need no blur while their texels are this small on screen, and all of it once they are this large.
constexpr float kCrispTexelPixels = 2.4f, kCoarseTexelPixels = 3.4f;

float ShadowSoftness(const Camera& camera, int targetHeight) {
    const Object& eye = camera.GetObject();
    const float descent = -(eye.Rotation() * kForward).y;
    // Looking level or upwards, or from below height 0, the view's middle meets no ground ahead to
    // measure by.
    if (descent <= 0 || eye.Position().y <= 0) return 1;
    // Height over descent is the distance to the ground along the view. From 16 up with a descent
    // of 0.5 that is 32; a field of 60 degrees is 36.95 high there, so at 1080 pixels a shadow
    // texel takes 2.92 of them and the softness is about 0.52.
    const float viewHeight = 2 * std::tan(glm::radians(camera.fieldOfView) / 2) * eye.Position().y / descent;
    return InverseLerp(kCrispTexelPixels, kCoarseTexelPixels,
                       kShadowTexel * static_cast<float>(targetHeight) / viewHeight);
}

// The space the camera shows, from the lowest ground to the top of `scenery`: all of `scenery` when it looks up to the
// horizon or stands within it.
Bounds SpaceInView(const Camera& camera, const Bounds& scenery) {
    if (scenery.Empty()) return scenery;
    const Mat4 toWorld = glm::inverse(camera.ViewProjection());
    const auto at = [&](Vec2 corner, float depth) {
        const Vec4 point = toWorld * Vec4(corner, depth, 1);
        return Vec3(point) / point.w;
    };
    Bounds seen;
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        const Vec3 near = at(corner, -1);
        const Vec3 along = at(corner, 1) - near;
        for (const float height : {kLowestGround, scenery.max.y}) {
            // A corner ray that does not fall, or starts at or below this height, never comes down
            // to it. Otherwise a ray from 30 to -20 meets -2 at (-2 - 30) / -50 = 0.64 of its way,
            // and one that ends sooner counts to its end.
            if (along.y >= 0 || near.y <= height) return scenery;
            seen.Add(near + along * std::min((height - near.y) / along.y, 1.0f));
        }
    }
    return seen;
}

}  // namespace

struct WorldPass::DrawLists {
    MeshBatches solid;
    MeshBatches transparent;
    MeshBatches casters;
    Bounds casterSpace;
};

WorldPass::WorldPass() : sunlight(kTowardsSun) {}

void WorldPass::Draw(const Camera& camera, const gl::Target& target) {
    const SolidDrawing drawing;
    const DrawLists lists = Gather(camera);
    UpdateShadows(camera, lists);
    sunlight.softness = ShadowSoftness(camera, target.Size().y);

    const Mat4 viewProjection = camera.ViewProjection();
    target.Bind();
    ClearTo(camera.background);
    UseMeshProgram(viewProjection, sunlight);
    lists.solid.Draw();
    scenery.Draw(Frustum(viewProjection));
    Water::all.ForEach([&](const Water& sea) { water.Draw(sea, camera, sunlight); });

    BeginBlending();
    // The sea uses a program of its own, so the mesh program has to be set up again.
    UseMeshProgram(viewProjection, sunlight);
    lists.transparent.Draw();
    effects.Draw(camera);
}

WorldPass::DrawLists WorldPass::Gather(const Camera& camera) {
    const Frustum frustum(camera.ViewProjection());
    const Vec3 eye = camera.GetObject().Position();
    DrawLists lists;
    std::vector<std::pair<float, const MeshRenderer*>> transparent;

    MeshRenderer::all.ForEach([&](const MeshRenderer& renderer) {
        if (!renderer.mesh || renderer.mesh->TriangleCount() == 0) return;
        // A renderer that turns transparent is no longer offered, and so leaves the scenery at the
        // next commit. One refused while it settles goes on below and is drawn and casts its
        // shadow like a moving one.
        if (renderer.isStatic && !renderer.IsTransparent() && scenery.Offer(renderer)) return;

        const Bounds bounds = renderer.mesh->bounds.Transformed(renderer.GetObject().WorldMatrix());
        if (renderer.IsTransparent()) {
            if (frustum.Sees(bounds)) transparent.emplace_back(glm::distance(eye, bounds.Center()), &renderer);
            return;
        }
        if (frustum.Sees(bounds)) lists.solid.Add(*renderer.mesh, renderer.AsInstance());
        // Tested with its shadow, since something out of view can still throw one into it.
        if (renderer.castsShadow && frustum.Sees(sunlight.WithShadow(bounds))) {
            lists.casters.Add(*renderer.mesh, renderer.AsInstance());
            lists.casterSpace.Add(bounds);
        }
    });

    // Farthest first, so that nearer ones blend over them; equal distances keep their order.
    std::ranges::stable_sort(transparent, std::greater(), [](const auto& entry) { return entry.first; });
    for (const auto& [distance, renderer] : transparent) lists.transparent.Add(*renderer->mesh, renderer->AsInstance());
    return lists;
}

// The still map covers only what is in view, and moves with the camera.
void WorldPass::UpdateShadows(const Camera& camera, const DrawLists& lists) {
    const Bounds changed = scenery.Commit();
    sunlight.Follow(scenery.Extent(), SpaceInView(camera, scenery.Extent()), kShadowTexel, kShadowMargin);
    sunlight.RedrawStill(changed, [this](const Frustum& frustum) { scenery.DrawShadowCasters(frustum); });
    // The frustum is ignored because Gather has already picked the casters. The call is needed
    // even without casters, to wipe the last frame's.
    sunlight.RedrawMoving(lists.casterSpace, [&](const Frustum&) { lists.casters.Draw(); });
}

}  // namespace engine
