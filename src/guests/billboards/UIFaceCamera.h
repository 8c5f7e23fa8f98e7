#pragma once

#include "platform/scene/Component.h"

namespace velmora {

// A billboard that turns itself, for the few that live where no `FaceCameraSystem` runs.
class UIFaceCamera : public engine::Component {
private:
    void LateUpdate() override;
};

}  // namespace velmora
