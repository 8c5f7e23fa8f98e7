#include "platform/render/Camera.h"
#include "progression/tutorial/TutorialManager.h"

// The script moves the camera as the player does, by its pivot, so that the player can take over from anywhere.

namespace velmora {
namespace {

constexpr float kCameraSpeed = 8;  // world units a second

}  // namespace

void TutorialManager::Load(const CameraInfos& view) {
    canUpdateCamera = false;
    cameraPivot->SetPosition(view.focus);
    mainCam->fieldOfView = view.fov;
}

void TutorialManager::Transition(const CameraInfos& view) {
    targetCamFocus = view;
    canUpdateCamera = true;
}

void TutorialManager::UpdateCamera() {
    const float step = kCameraSpeed * engine::Time::Delta();
    const engine::Vec3 from = cameraPivot->Position();
    if (targetToFollow) {
        const engine::Vec3 followed = targetToFollow->Position();
        cameraPivot->SetPosition(engine::MoveTowards(from, {followed.x, from.y, followed.z}, step));
        return;
    }

    // The same share of the way for both, so that position and zoom arrive together.
    const float distance = glm::distance(from, targetCamFocus.focus);
    if (distance <= step) return Load(targetCamFocus);
    cameraPivot->SetPosition(engine::Lerp(from, targetCamFocus.focus, step / distance));
    mainCam->fieldOfView = engine::Lerp(mainCam->fieldOfView, targetCamFocus.fov, step / distance);
}

}  // namespace velmora
