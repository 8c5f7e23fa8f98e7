#pragma once

#include "platform/scene/Object.h"

namespace velmora {

// The first scene: the logo over a little island, the loading bar, and the timekeepers that last for the whole run.
engine::ObjectPtr BuildLoadingScene();

}  // namespace velmora
