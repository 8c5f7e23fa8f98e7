/*
 * Finds where rays enter colliders. HitDistance moves the ray into a space where the shape is a
 * unit box or sphere, and RaycastAll collects and sorts the hits of the listed colliders.
 */
#include "platform/render/Collider.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

// Both shapes reach from -1 to 1 here. `step` is how far the ray moves in this space for each unit in the world.
std::optional<float> EnterBox(Vec3 origin, Vec3 step) {
    float enter = std::numeric_limits<float>::lowest();
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these two faces never crosses them: it misses if it runs outside, and
        // otherwise they set no limit.
        if (step[axis] == 0) {
            if (std::abs(origin[axis]) > 1) return std::nullopt;
            continue;
        }
        // With origin -5 and step 0.5 the centre is reached at 10 and the faces at 8 and 12. The
        // box is hit if the last entry comes no later than the first exit.
        const float middle = -origin[axis] / step[axis];
        const float reach = 1 / std::abs(step[axis]);
        enter = std::max(enter, middle - reach);
        leave = std::min(leave, middle + reach);
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

std::optional<float> EnterSphere(Vec3 origin, Vec3 step) {
    const float nearest = -glm::dot(origin, step) / glm::dot(step, step);
    const float miss = glm::length(origin + step * nearest);
    if (miss > 1) return std::nullopt;
    return nearest - std::sqrt(1 - miss * miss) / glm::length(step);
}

}  // namespace

std::optional<float> Collider::HitDistance(const Ray& ray) const {
    const Mat4 toWorld = glm::scale(glm::translate(GetObject().WorldMatrix(), center), size * 0.5f);
    // A shape flattened to zero size has no inverse and cannot be hit.
    if (glm::determinant(toWorld) == 0) return std::nullopt;

    const Mat4 toShape = glm::inverse(toWorld);
    const Vec3 origin(toShape * Vec4(ray.origin, 1));
    // Not normalised on purpose: the step keeps the scale, so the distances found are already in
    // world units.
    const Vec3 step(toShape * Vec4(ray.direction, 0));
    const std::optional<float> distance = shape == Shape::Box ? EnterBox(origin, step) : EnterSphere(origin, step);
    // An empty optional compares below any number, so a miss fails here along with entries behind
    // the ray's start.
    return distance >= 0.0f ? distance : std::nullopt;
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance) {
    std::vector<RaycastHit> hits;
    Collider::all.ForEach([&](const Collider& collider) {
        const std::optional<float> distance = collider.HitDistance(ray);
        if (distance && *distance <= maxDistance) hits.push_back({collider.GetObject(), ray.At(*distance), *distance});
    });
    // Hits at equal distance keep the order in which the colliders were visited.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

}  // namespace engine
