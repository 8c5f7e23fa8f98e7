/*
 * Converts between world, view and screen space for a perspective camera placed by its object's
 * position and rotation. View space is left-handed with +z ahead, and both screen conversions
 * share HalfViewAtUnitDistance, so they undo each other in front of the camera.
 */
#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/host/Screen.h"

namespace engine {
namespace {

constexpr float kLeastDepth = 1e-4f;

float Aspect() {
    return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

}  // namespace

void Camera::OnDisable() {
    // A camera that took over later stays main. If this one was main, no other enabled camera
    // replaces it by itself.
    if (Main() == this) main = {};
}

Mat4 Camera::View() const {
    // The inverse of the object's pose without its scale: first move the camera to the origin,
    // then undo its rotation with the conjugate.
    return glm::translate(glm::mat4_cast(glm::conjugate(GetObject().Rotation())), -GetObject().Position());
}

Mat4 Camera::Projection() const {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearPlane, farPlane);
}

Vec2 Camera::HalfViewAtUnitDistance() const {
    return Vec2(Aspect(), 1) * std::tan(glm::radians(fieldOfView) / 2);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 seen(View() * Vec4(point, 1));
    // Keeps the division finite in the camera's own plane; the returned z is still the true depth.
    const float depth = std::abs(seen.z) < kLeastDepth ? kLeastDepth : seen.z;
    const Vec2 fromCenter = Vec2(seen) / (HalfViewAtUnitDistance() * depth);
    return {(fromCenter + 1.0f) * 0.5f * Vec2(Screen::Size()), seen.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screenPoint) const {
    const Vec2 fromCenter = Vec2(screenPoint) / Vec2(Screen::Size()) * 2.0f - 1.0f;
    const Vec3 seen = Vec3(fromCenter * HalfViewAtUnitDistance(), 1) * screenPoint.z;
    return GetObject().Position() + GetObject().Rotation() * seen;
}

Ray Camera::ScreenToRay(Vec2 screenPoint) const {
    const Vec3 start = ScreenToWorld({screenPoint, nearPlane});
    // The ray starts on the near plane, so distances along it count from there and not from the
    // camera.
    return {start, glm::normalize(ScreenToWorld({screenPoint, farPlane}) - start)};
}

void Billboard::LateUpdate() {
    if (const Camera* camera = Camera::Main()) GetObject().SetRotation(camera->GetObject().Rotation());
}

}  // namespace engine
