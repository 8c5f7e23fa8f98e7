#pragma once

#include "platform/render/Camera.h"

namespace velmora {

// A billboard that turns itself, for the few that live where no `FaceCameraSystem` runs.
using UIFaceCamera = engine::Billboard;

}  // namespace velmora
