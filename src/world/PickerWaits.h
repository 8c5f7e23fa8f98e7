#pragma once

#include "platform/scene/Routine.h"

// The two ways in which the park's waits give way to the skin picker. Neither waits at all for 0 seconds.

namespace velmora {

// Frames in which the picker is open do not count.
engine::Routine WaitOutsidePicker(float seconds);
// Only every other frame counts while the picker is open.
engine::Routine WaitSlowerInPicker(float seconds);

}  // namespace velmora
