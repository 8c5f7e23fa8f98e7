/*
 * Reads and writes the design row, base fields first; the reached level and the linked skins are
 * left out, as the save and Database::Link supply them.
 */
#include "world/structures/StructuresData.h"

#include "platform/storage/Record.h"

namespace velmora {

void StructuresData::Fields(engine::Record& r) {
    ObjectData::Fields(r);
    r("iconSquare", iconSquare);
    r("isNotShowOnUpgradePanel", isNotShowOnUpgradePanel);
    r("levels", levels);
    r("isMonorail", isMonorail);
    r("isPier", isPier);
    r("isBridge", isBridge);
    r("isAd", isAd);
    r("sharedSkinsUID", sharedSkinsUID);
}

}  // namespace velmora
