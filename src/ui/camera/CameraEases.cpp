/*
 * Moves objects a little each frame: Begin sets the clock, and Update advances it and hands the
 * curve's value to Approach. That moves on from the current position, so shares of 0.5 in two
 * frames leave a quarter of the way.
 */
#include "ui/camera/CameraEases.h"

namespace velmora {

using namespace engine;

void CameraEase::Begin(float lerpCurveTimer, const Curve& curve) {
    lerpCurve = curve;
    lerpTimer = lerpCurveTimer;
    currentLerpTimer = 0;
}

void CameraEase::Update() {
    // A duration of zero returns here, before the divisions, and Stop relies on the same test.
    if (currentLerpTimer >= lerpTimer) return;
    currentLerpTimer += Time::Delta() / lerpTimer;
    Approach(lerpCurve(currentLerpTimer / lerpTimer));
}

void ObjectCameraFocus::LerpTo(Vec3 startPos, Vec3 goal, float lerpCurveTimer, const Curve& curve) {
    if (startPos != Vec3(0)) GetObject().SetPosition(startPos);
    endPos = goal;
    Begin(lerpCurveTimer, curve);
}

void ObjectCameraFocus::Approach(float share) {
    GetObject().SetPosition(Lerp(GetObject().Position(), endPos, share));
}

void LerpToZeroPosition::Approach(float share) {
    GetObject().SetLocalPosition(Lerp(GetObject().LocalPosition(), Vec3(0), share));
}

}  // namespace velmora
