/*
 * Maps an island row's own plain fields to a record, after the inherited ones.
 */
#include "world/islands/IslandData.h"

#include "platform/storage/Record.h"

namespace velmora {

void IslandData::Fields(engine::Record& r) {
    ObjectData::Fields(r);
    r("iconSquare", iconSquare);
    r("unlockAtLv", unlockAtLv);
}

}  // namespace velmora
