/*
 * When a structure unlocks, moves this object to the structure's focus point, then centres and
 * widens the camera under it.
 */
#include "ui/camera/Camera_Focus_Helper.h"

#include "platform/render/Camera.h"
#include "ui/camera/CenterPointFocus.h"
#include "world/structures/Structures.h"

namespace velmora {

void Camera_Focus_Helper::Awake() {
    Structures::onStructureUnlock.Add(this, &Camera_Focus_Helper::OnStructureUnlock);
}

void Camera_Focus_Helper::OnStructureUnlock(CenterPointFocus& point) {
    engine::Object& camera = m_camera->GetObject();
    if (GetObject().ChildCount() == 0) camera.SetParent(GetObject());
    GetObject().SetPosition(point.GetObject().Position());
    m_camera->fieldOfView = std::max(point.minZoom, point.maxZoom);
    // Only x and y are cleared, so the camera keeps its distance from the pivot. This has to
    // follow the reparenting, which decides what the local position is measured from.
    camera.SetLocalPosition({0, 0, camera.LocalPosition().z});
}

}  // namespace velmora
