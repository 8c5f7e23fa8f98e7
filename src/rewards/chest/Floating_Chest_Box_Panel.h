#pragma once

#include "platform/scene/Component.h"

namespace velmora {

// An empty place-holder beside the chest's windows: the prompt is WatchVideoPanel, the reward FloatingChestBoxPanel.
class Floating_Chest_Box_Panel : public engine::Component {};

}  // namespace velmora
