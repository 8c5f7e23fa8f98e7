#pragma once

#include "core/numbers/CurrencyType.h"
#include "core/numbers/SuperBigFloat.h"
#include "platform/scene/Event.h"
#include "platform/scene/Math.h"

namespace velmora {

// How a source announces a reward that it has granted silently: where on screen it was paid, how much, in which
// currency, whether it was doubled, and how many coins to show (0 for the usual number).
using RewardEvent = engine::Event<engine::Vec3, const SuperBigFloat&, CurrencyType, bool, int>;

}  // namespace velmora
