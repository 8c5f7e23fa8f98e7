#pragma once

#include "platform/scene/Component.h"

namespace engine {
class Camera;
}

namespace velmora {

class CenterPointFocus;

// Sits on the camera's pivot and brings it over a structure that has just been built, at that structure's widest zoom.
class Camera_Focus_Helper : public engine::Component {
public:
    engine::Ref<engine::Camera> m_camera;

private:
    void Awake() override;
    void OnStructureUnlock(CenterPointFocus& point);
};

}  // namespace velmora
