#include "ui/camera/CameraMouseZoom.h"

#include "ui/camera/CameraFocus.h"
#include "ui/camera/Camera_PitchZoom_DragRotate.h"
#include "ui/camera/CenterPointFocus.h"

namespace velmora {

void CameraMouseZoom::Awake() {
    controls = GetObject().Get<Camera_PitchZoom_DragRotate>();
    CameraFocus::onFocusTarget.Add(this, &CameraMouseZoom::OnFocusTarget);
}

void CameraMouseZoom::OnMouseScroll(float axis) {
    constexpr float kDegreesPerSecond = 400;
    if (controls->IsUIPanelShow()) return;
    controls->Zoom(-glm::sign(axis) * kDegreesPerSecond * perspectiveZoomSpeed * engine::Time::Delta(), minZoom,
                   maxZoom);
}

void CameraMouseZoom::OnFocusTarget(engine::Object* obj) {
    if (!obj) return;
    if (const auto* point = obj->Get<CenterPointFocus>()) minZoom = point->minZoom;
    maxZoom = controls->globalMaxZoom;
}

}  // namespace velmora
