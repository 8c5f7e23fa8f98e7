#pragma once

#include "core/design/Delegates.h"

namespace velmora {

// How a source announces a reward that it has granted silently; every source raises its own of this shape.
using RewardEvent = Delegates::OnRewardSendPosition;

}  // namespace velmora
