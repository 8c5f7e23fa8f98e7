#pragma once

#include "platform/scene/Object.h"

namespace velmora {

// The park's scene, asleep: every controller and every window. The world itself is loaded into it by key.
engine::ObjectPtr BuildGameScene();

}  // namespace velmora
