#include "platform/render/Camera.h"
#include "progression/tutorial/TutorialManager.h"
#include "ui/camera/Camera_PitchZoom_DragRotate.h"

// The script flies the camera by itself, hung from the view's parent. While the player has the camera it hangs from the
// pivot that the gestures move, so it is given back there whenever the script lets go.

namespace velmora {
namespace {

using engine::Vec3;

constexpr float kCameraSpeed = 8;  // world units a second
constexpr float kArrived = 0.00001f;
constexpr float kNoDistance = 0.001f;

// Null only when there is no camera at all, and then there is nothing to record or move.
engine::Camera* OrMain(engine::Camera* cam) {
    return cam ? cam : engine::Camera::Main();
}

Camera_PitchZoom_DragRotate* ControlsOf(const engine::Camera& cam) {
    return cam.GetObject().Get<Camera_PitchZoom_DragRotate>();
}

// The point's shadow on the plane through the origin that faces that way.
Vec3 Project(Vec3 point, Vec3 normal) {
    return point - glm::dot(point, normal) * normal;
}

}  // namespace

void TutorialManager::CameraInfos::Save(engine::Camera* cam) {
    const engine::Camera* found = OrMain(cam);
    if (!found) return;
    const engine::Camera& camera = *found;
    const engine::Object& object = camera.GetObject();
    parent = object.Parent();
    localPos = object.LocalPosition();
    localRot = engine::EulerAngles(object.LocalRotation());
    fov = camera.fieldOfView;
    if (const auto* controls = ControlsOf(camera)) rotateTarget = controls->target;
}

void TutorialManager::CameraInfos::Load(engine::Camera* cam) const {
    engine::Camera* found = OrMain(cam);
    if (!found) return;
    engine::Camera& camera = *found;
    engine::Object& object = camera.GetObject();
    if (parent) object.SetParent(*parent, false);
    object.SetLocalPosition(localPos);
    object.SetLocalRotation(engine::Euler(localRot.x, localRot.y, localRot.z));
    camera.fieldOfView = fov;
    if (auto* controls = ControlsOf(camera)) controls->target = rotateTarget;
}

TutorialManager::CameraInfos TutorialManager::CameraInfos::Transition(engine::Camera* cam) const {
    engine::Camera* found = OrMain(cam);
    if (!found) return *this;
    engine::Camera& camera = *found;
    if (parent) camera.GetObject().SetParent(*parent);
    if (auto* controls = ControlsOf(camera)) controls->target = rotateTarget;
    return *this;
}

void TutorialManager::Load(const CameraInfos& view) {
    KeepPlaceOnPivot();
    canUpdateCamera = false;
    view.Load(mainCam.Get());
}

void TutorialManager::Transition(const CameraInfos& view) {
    KeepPlaceOnPivot();
    targetCamFocus = view.Transition(mainCam.Get());
    canUpdateCamera = true;
}

void TutorialManager::UpdateCamera() {
    const float step = kCameraSpeed * engine::Time::Delta();
    engine::Object& camera = mainCam->GetObject();
    const Vec3 from = camera.LocalPosition();

    if (targetToFollow) {
        // Sideways and up or down only, never along the view, until the followed object is in the middle.
        const Vec3 forward = camera.Forward();
        const Vec3 wanted =
            camera.Position() + Project(targetToFollow->Position(), forward) - Project(camera.Position(), forward);
        // Taken into the parent as a place, its own position off: a parent away from the origin would otherwise
        // throw the camera off by as much.
        const Vec3 local = camera.Parent() ? camera.Parent()->ToLocal(wanted) : wanted;
        camera.SetLocalPosition(engine::MoveTowards(from, local, step));
        return;
    }

    // The zoom keeps pace with the position, so that both arrive together.
    const float distance = glm::distance(targetCamFocus.localPos, from);
    const float zoomGap = std::abs(targetCamFocus.fov - mainCam->fieldOfView);
    camera.SetLocalPosition(engine::MoveTowards(from, targetCamFocus.localPos, step));
    mainCam->fieldOfView = engine::MoveTowards(mainCam->fieldOfView, targetCamFocus.fov,
                                               step * zoomGap / (distance == 0 ? kNoDistance : distance));
    if (mainCam->fieldOfView == targetCamFocus.fov &&
        glm::distance(camera.LocalPosition(), targetCamFocus.localPos) < kArrived) {
        canUpdateCamera = false;
    }
}

void TutorialManager::KeepPlaceOnPivot() {
    const engine::Object& camera = mainCam->GetObject();
    if (camera.Parent() == cameraPivot.Get()) cameraOnPivot = camera.LocalPosition();
}

void TutorialManager::GiveCameraBack() {
    engine::Object& camera = mainCam->GetObject();
    if (camera.Parent() == cameraPivot.Get()) return;
    // The pivot takes the camera's turn, and stands where the camera looks at it from its usual distance.
    const engine::Quat turn = camera.Rotation();
    cameraPivot->SetRotation(turn);
    cameraPivot->SetPosition(camera.Position() - turn * cameraOnPivot);
    camera.SetParent(*cameraPivot, false);
    camera.SetLocalPosition(cameraOnPivot);
    camera.SetLocalRotation(engine::kNoRotation);
    if (auto* controls = ControlsOf(*mainCam)) controls->target = cameraPivot;
}

}  // namespace velmora
