#pragma once

#include <array>
#include <limits>

#include "platform/scene/Math.h"

namespace engine {

// An axis-aligned box. It starts empty and grows round what is added.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool Empty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }

    void Add(Vec3 point) { Add(Bounds{point, point}); }
    void Add(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    Bounds Transformed(const Mat4& matrix) const;
};

// What a view-projection matrix can see.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    // May say yes to a box just outside a corner; never says no to one in view.
    bool Sees(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> planes;
};

struct Ray {
    Vec3 origin{};
    Vec3 direction{0, 0, 1};  // of length 1

    Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
