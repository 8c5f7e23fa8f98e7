#pragma once

#include "platform/render/Bounds.h"
#include "platform/scene/Component.h"

namespace engine {

// Looks along its object's forward axis. The one enabled last is the main camera, through which the world is drawn.
// Screen points are in the screen's pixels, y up.
class Camera : public Component {
public:
    static Camera* Main() { return main.Get(); }

    float fieldOfView = 30;  // vertical, in degrees
    float nearPlane = 5;
    float farPlane = 1000;
    Color background = Rgb(0xBDEBFF);

    Mat4 View() const;
    Mat4 Projection() const;
    Mat4 ViewProjection() const { return Projection() * View(); }

    // z is the distance in front of the camera: below 0 the point is behind it.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 screenPoint) const;
    Ray ScreenToRay(Vec2 screenPoint) const;

private:
    void OnEnable() override { main = *this; }
    void OnDisable() override;
    Vec2 HalfViewAtUnitDistance() const;

    static inline Ref<Camera> main;
};

// Keeps its object turned the way the main camera is, so that its xy plane faces the viewer.
class Billboard : public Component {
    void LateUpdate() override;
};

}  // namespace engine
