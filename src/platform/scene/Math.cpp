/*
 * Computes steps towards a target, shortest turns between angles, and rotations built from or
 * split into degrees.
 */
#include "platform/scene/Math.h"

namespace engine {

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float DeltaAngle(float fromDegrees, float toDegrees) {
    // The remainder is taken to the nearest multiple of 360, so the result lies within -180 to
    // 180: from 350 to 10 gives 20, not -340.
    return std::remainder(toDegrees - fromDegrees, 360.0f);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quat Euler(float x, float y, float z) {
    return AngleAxis(y, kUp) * AngleAxis(x, kRight) * AngleAxis(z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Rounding can push the sine slightly past 1, where asin would give NaN.
    return glm::degrees(Vec3(std::asin(std::clamp(-axes[2].y, -1.0f, 1.0f)), std::atan2(axes[2].x, axes[2].z),
                             std::atan2(axes[0].y, axes[1].y)));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    constexpr float kTiny = 1e-12f;
    if (glm::dot(forward, forward) < kTiny) return kNoRotation;
    const Vec3 z = glm::normalize(forward);
    Vec3 x = glm::cross(up, z);
    // When up runs along forward the cross product vanishes, so a world axis well away from z
    // stands in.
    if (glm::dot(x, x) < kTiny) x = glm::cross(std::abs(z.y) > 0.5f ? kForward : kUp, z);
    x = glm::normalize(x);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

}  // namespace engine
