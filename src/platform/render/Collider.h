#pragma once

#include <optional>

#include "platform/render/Bounds.h"
#include "platform/render/Listed.h"

namespace engine {

// A box or a sphere, in its object's local space, that rays can hit while it is enabled. What a hit means is told by
// the object's tag. A ray that starts inside it does not hit it.
class Collider : public Listed<Collider> {
public:
    enum class Shape { Box, Sphere };

    explicit Collider(Vec3 size, Vec3 center = {}) : shape(Shape::Box), size(size), center(center) {}
    explicit Collider(float radius, Vec3 center = {}) : shape(Shape::Sphere), size(2 * radius), center(center) {}

    Shape shape;
    Vec3 size;
    Vec3 center;

    Vec3 WorldCenter() const { return GetObject().ToWorld(center); }
    std::optional<float> HitDistance(const Ray& ray) const;
};

struct RaycastHit {
    Ref<Object> object;
    Vec3 point;
    float distance;
};

// Nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity());

}  // namespace engine
