#pragma once

#include "platform/scene/Object.h"

namespace velmora::models {

// What moves in the air: gulls over the piers, and snow over the cold island.
void AddWeather(engine::Object& sky);

}  // namespace velmora::models
