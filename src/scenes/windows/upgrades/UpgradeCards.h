#pragma once

#include "scenes/theme/Widget.h"

// The templates of the upgrade window's three kinds of card.

namespace velmora {

void BuildUpgradeCard(Widget root);
void BuildFirstBuildCard(Widget root);
void BuildInvestmentCard(Widget root);

// A structure's picture on a tile of sky. Returns the picture; the tile is its parent.
Widget AddStructureTile(const Widget& parent, std::string name, float size);

}  // namespace velmora
