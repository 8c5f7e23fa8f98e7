#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Roster.h"

namespace velmora {

// Keeps an icon or label in the park turned to the camera. `FaceCameraSystem` turns them all in one pass.
class FaceCameraEntity : public engine::Component {
public:
    static inline engine::Roster<FaceCameraEntity> all;

    bool use_Y_only = false;  // stays upright

    void EntityUpdate(engine::Quat cameraRotation);

private:
    void OnEnable() override { all.Add(*this); }
    void OnDisable() override { all.Remove(*this); }
};

// Runs late in the frame, when guests and boats have turned and the bubbles over them need turning back.
class FaceCameraSystem : public engine::Component {
private:
    void LateUpdate() override;
};

}  // namespace velmora
