#pragma once

#include <string>
#include <vector>

#include "scenes/park/Layout.h"

// Which lot each ride of the design takes, so that adding a ride to the workbook puts it on the map. A ride stands on
// the island where it is bought: across the bridge that comes with it, beyond the bridge or monorail that it needs, and
// otherwise beside the ride that it needs. On each island rides take the lots in the order of the structure list.
namespace velmora {
class Database;
}

namespace velmora::park {

// The rides of each island in turn, in the design's order. `openers` holds, for each island, the uid of the bridge or
// monorail that leads to it (none for the first).
std::vector<std::vector<std::string>> RidesByIsland(const Database& design, const std::vector<std::string>& openers);

// Puts the rides on the islands' lots, ahead of the spots of their own. Throws, naming the ride and the island, when
// an island has more rides than lots.
void FillLots(std::vector<IslandLayout>& islands, const Database& design);

}  // namespace velmora::park
