/*
 * Gives the enabled billboards the main camera's rotation, read once per pass, and leaves them as
 * they are when there is no main camera.
 */
#include "guests/billboards/FaceCameraEntity.h"

#include "platform/render/Camera.h"

namespace velmora {

void FaceCameraEntity::EntityUpdate(engine::Quat cameraRotation) {
    // Keeping only the Y angle, a camera at (30, 90, 0) gives (0, 90, 0).
    GetObject().SetRotation(use_Y_only ? engine::Euler(0, engine::EulerAngles(cameraRotation).y, 0) : cameraRotation);
}

void FaceCameraSystem::LateUpdate() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const engine::Quat rotation = camera->GetObject().Rotation();
    FaceCameraEntity::all.ForEach([&](FaceCameraEntity& billboard) { billboard.EntityUpdate(rotation); });
}

}  // namespace velmora
