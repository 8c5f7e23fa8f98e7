#include "ui/camera/CameraMouseZoom.h"

#include "platform/input/Input.h"
#include "platform/ui/Ui.h"
#include "ui/camera/CameraFocus.h"
#include "ui/camera/Camera_PitchZoom_DragRotate.h"
#include "ui/camera/CenterPointFocus.h"
#include "ui/panels/UI_Panel.h"

namespace velmora {
namespace {

// Closing a pop-up releases the camera even though the window under it is still open, and its list wants the wheel.
bool IsPointerOverWindow() {
    const engine::Object* hit = engine::UiHitAt(engine::Input::PointerPosition());
    return hit && hit->GetInParents<UI_Panel>();
}

}  // namespace

void CameraMouseZoom::Awake() {
    controls = GetObject().Get<Camera_PitchZoom_DragRotate>();
    CameraFocus::onFocusTarget.Add(this, &CameraMouseZoom::OnFocusTarget);
}

void CameraMouseZoom::OnMouseScroll(float axis) {
    constexpr float kDegreesPerSecond = 400;
    if (controls->IsUIPanelShow() || IsPointerOverWindow()) return;
    controls->Zoom(-glm::sign(axis) * kDegreesPerSecond * perspectiveZoomSpeed * engine::Time::Delta(), minZoom,
                   maxZoom);
}

void CameraMouseZoom::OnFocusTarget(engine::Object* obj) {
    if (!obj) return;
    if (const auto* point = obj->Get<CenterPointFocus>()) minZoom = point->minZoom;
    maxZoom = controls->globalMaxZoom;
}

}  // namespace velmora
