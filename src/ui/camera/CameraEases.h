#pragma once

#include "platform/motion/Curve.h"
#include "platform/scene/Component.h"

namespace velmora {

// The clock of the camera's glides. Each frame closes the curve's share of the way that is still left, and a duration
// setting of T lasts T x T seconds.
class CameraEase : public engine::Component {
public:
    void Stop() { currentLerpTimer = lerpTimer; }

protected:
    void Begin(float lerpCurveTimer, const engine::Curve& curve);
    virtual void Approach(float share) = 0;

private:
    void Update() override;

    engine::Curve lerpCurve;
    float lerpTimer = 0;
    float currentLerpTimer = 0;
};

// Eases its object to a place in the world.
class ObjectCameraFocus : public CameraEase {
public:
    // A start of exactly zero means "from where it is".
    void LerpTo(engine::Vec3 startPos, engine::Vec3 goal, float lerpCurveTimer, const engine::Curve& curve);

private:
    void Approach(float share) override;

    engine::Vec3 endPos{0};
};

// Eases its object back to its parent's origin.
class LerpToZeroPosition : public CameraEase {
public:
    void LerpTo(float lerpCurveTimer, const engine::Curve& curve) { Begin(lerpCurveTimer, curve); }

private:
    void Approach(float share) override;
};

}  // namespace velmora
