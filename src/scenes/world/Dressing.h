#pragma once

#include "scenes/park/Layout.h"

// What turns an object into a working structure: its design row, skin loader, building site, tap area, price tag,
// progress bar, queue counter, manager and camera focus, as far as its kind has them.
//
// Each function takes the component on a new child of an island, names that object after the spot's uid and moves it
// to the spot. Paths and the spawner are left to the caller, and so is anything else that should appear once the
// structure is built: hang that under `mainObject`.

namespace engine {
class Object;
}

namespace velmora {
class Structures;
}

namespace velmora::park {

// Adds the child and the right kind of ride as well: the coaster, or any other ride or free attraction.
Structures& AddRide(engine::Object& parent, const IslandLayout& island, const RideSpot& spot);

// The object stands on the shore with +z out to sea.
void DressPier(Structures& pier, const PierSpot& spot);
// The object stands at `from` with +z towards `to`.
void DressBridge(Structures& bridge, const BridgeSpot& spot);
// The object stands at the near station, unturned; both stations can be tapped. The monorail has no skin.
void DressMonorail(Structures& monorail, const IslandLayout& island, const MonorailSpot& spot);

}  // namespace velmora::park
