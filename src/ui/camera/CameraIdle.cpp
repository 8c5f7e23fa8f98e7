/*
 * Turns the view slowly once there has been no touch for a while. OnIdle turns it through the
 * controls, while Orbit, started when a skin focus names an object and stopped by the next focus
 * event, moves the camera itself around the target. Both wait on CountDownToTurning, whose timer
 * is refilled by a touch and runs down only when it is called.
 */
#include "ui/camera/CameraIdle.h"

#include "core/Data.h"
#include "devtools/cheats/DebugPanel.h"
#include "platform/render/Camera.h"
#include "progression/skins/SkinsPanel.h"
#include "ui/camera/CameraTouch.h"
#include "ui/camera/Camera_PitchZoom_DragRotate.h"

namespace velmora {

using namespace engine;

void CameraIdle::Awake() {
    controls = GetObject().Get<Camera_PitchZoom_DragRotate>();
    autoRotateSpeed = Tuning().cameraAutoRotationSpeed;

    CameraTouch::onTouch.Add(this, &CameraIdle::OnTouch);
    SkinsPanel::onFocus.Add(this, &CameraIdle::OnSkinsFocus);
    DebugPanel::onAutoRotateValueChanged.Add(this, [this](bool isTrue) { autoRotateOnIdle = isTrue; });
    DebugPanel::onCameraAutoRotationSpeedChange.Add(this, [this](float speed) { autoRotateSpeed = speed; });
}

void CameraIdle::OnIdle() {
    if (autoRotateOnIdle && CountDownToTurning()) controls->Turn(autoRotateSpeed * Time::Delta());
}

bool CameraIdle::CountDownToTurning() {
    if (currentIdleTimer <= 0) return isAutoRotateAble;
    currentIdleTimer = std::max(currentIdleTimer - Time::Delta(), 0.0f);
    return false;
}

void CameraIdle::OnTouch(bool isTouch) {
    // Letting go does not refill the timer. With a selfRotateTimer of 5 and a countdown in every
    // frame, a touch held for 2 seconds leaves 3 to wait, and one held for 6 lets the turning
    // start on release.
    isAutoRotateAble = !isTouch;
    if (isTouch) currentIdleTimer = selfRotateTimer;
}

void CameraIdle::OnSkinsFocus(Object* obj) {
    Stop(orbitRoutine);
    if (obj) orbitRoutine = Run(Orbit());
}

Routine CameraIdle::Orbit() {
    for (;;) {
        if (CountDownToTurning() && autoRotateOnIdle) {
            Object& camera = controls->m_Camera->GetObject();
            const Vec3 centre = controls->target->Position();
            const Quat turn = AngleAxis(autoRotateSpeed * Time::Delta(), kUp);
            // Position and rotation get the same turn, so the target keeps its place in the view.
            // Normalising stops rounding errors from building up in the rotation over many frames.
            camera.SetPosition(centre + turn * (camera.Position() - centre));
            camera.SetRotation(glm::normalize(turn * camera.Rotation()));
        }
        co_await NextFrame();
    }
}

}  // namespace velmora
