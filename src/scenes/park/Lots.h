#pragma once

#include "scenes/park/RingRoad.h"

// Each function builds one structure and lays its share of the path graph, so that the graph's rules hold by
// construction wherever the layout puts it.

namespace velmora {
class Bridge;
class Monorail;
class Piers;
class Structures;
}  // namespace velmora

namespace velmora::park {

// An island under construction. Both objects stand at the world's origin.
struct Site {
    const IslandLayout& layout;
    engine::Object& island;
    engine::Object& paths;
    RingRoad ring;
};

Structures& RideLot(Site& site, const RideSpot& spot);
Piers& PierLot(Site& site, const PierSpot& spot, int team);
// These two belong to the island they lead to, and splice its ring into the ring of the one before.
Bridge& BridgeLot(Site& before, Site& site, const BridgeSpot& spot);
Monorail& MonorailLot(Site& before, Site& site, const MonorailSpot& spot);

}  // namespace velmora::park
