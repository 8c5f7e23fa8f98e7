#pragma once

#include "platform/scene/Object.h"

namespace velmora {

// The sea, and the ground, paving and props of every island. `world` stands at the origin and is still asleep.
void AddParkScenery(engine::Object& world);

// Pictures each island skin as "model:<uid>".
void RegisterIslandPictures();

}  // namespace velmora
