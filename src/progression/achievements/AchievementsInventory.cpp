/*
 * Hands the four counters and their completion flags to a record, each under a key spelled out
 * here, so renaming a member does not by itself change its key.
 */
#include "progression/achievements/AchievementsInventory.h"

#include "platform/storage/Record.h"

namespace velmora {

void AchievementsInventory::Fields(engine::Record& r) {
    r("tapNormalEmojisTimes", tapNormalEmojisTimes);
    r("tapStructuresTimes", tapStructuresTimes);
    r("useBoosterTimes", useBoosterTimes);
    r("openLootBoxTimes", openLootBoxTimes);
    r("isTapNormalEmojisComplete", isTapNormalEmojisComplete);
    r("isTapStructuresComplete", isTapStructuresComplete);
    r("isUseBoosterComplete", isUseBoosterComplete);
    r("isOpenLootBoxComplete", isOpenLootBoxComplete);
}

}  // namespace velmora
