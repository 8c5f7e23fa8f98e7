/*
 * Refits boxes after a transform and tests them against the six planes of a view.
 */
#include "platform/render/Bounds.h"

namespace engine {

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (Empty()) return {};
    const Vec3 center(matrix * Vec4(Center(), 1));
    const Vec3 half = Size() * 0.5f;
    Vec3 reach(0);
    // Each box axis adds its absolute extent along every world axis, so the new box encloses the
    // turned one and may be larger.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
    return {center - reach, center + reach};
}

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        // A visible point has -w <= x <= w in clip space, so w + x and w - x must not be negative;
        // y and z work alike.
        planes[2 * axis] = rows[3] + rows[axis];
        planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Sees(const Bounds& bounds) const {
    if (bounds.Empty()) return false;
    const Vec3 center = bounds.Center();
    const Vec3 half = bounds.Size() * 0.5f;
    for (const Vec4& plane : planes) {
        const Vec3 normal(plane);
        // Tests the corner furthest along the normal. Only the sign matters, so the planes need no
        // normalising.
        if (glm::dot(normal, center) + glm::dot(glm::abs(normal), half) + plane.w < 0) return false;
    }
    return true;
}

}  // namespace engine
