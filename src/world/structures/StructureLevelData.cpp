/*
 * Pairs the members of a level row with the names they carry in a record; a renamed string no
 * longer matches data stored under the old name, while a member can be renamed freely.
 */
#include "world/structures/StructureLevelData.h"

#include "platform/storage/Record.h"

namespace velmora {

void StructureLevelData::Fields(engine::Record& r) {
    r("thisLevel", thisLevel);
    r("upgradeCostSoftCurrency", upgradeCostSoftCurrency);
    r("upgradeCostHardCurrency", upgradeCostHardCurrency);
    r("ticketPrice", ticketPrice);
    r("BoosterAdj", BoosterAdj);
    r("capacity", capacity);
    r("duration", duration);
    r("queueCount", queueCount);
    r("unloadTime", unloadTime);
    r("TargetRewardType", TargetRewardType);
    r("TargetRewardAmount", TargetRewardAmount);
    r("TargetStructureId", TargetStructureId);
}

}  // namespace velmora
