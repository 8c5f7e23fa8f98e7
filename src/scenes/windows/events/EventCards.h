#pragma once

// The cards of the event pass.

#include "liveops/events/Event_Shop_Data.h"
#include "scenes/theme/Widget.h"

namespace velmora {

void BuildEventAchievementCard(Widget root);
void BuildEventShopCard(Widget root, Event_Shop_Data::Category category);

}  // namespace velmora
