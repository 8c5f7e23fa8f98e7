/*
 * Looks up, replaces and serialises the unlock entries, which are keyed by structure UID.
 */
#include "core/save/AnalyticsSaveData.h"

#include "core/save/ListBounds.h"
#include "core/support/Lists.h"
#include "platform/storage/Record.h"

namespace velmora {

AnalyticsSaveData::UnlockData* AnalyticsSaveData::FindUnlockData(std::string_view uid) {
    return FindBy(unlockData, &UnlockData::UID, uid);
}

void AnalyticsSaveData::AddUnlockData(const std::string& uid, int lv, std::int64_t stamp) {
    UnlockData* entry = FindUnlockData(uid);
    // A known UID is overwritten in place, so adding makes no second entry for it. A new one may
    // reallocate the vector, which invalidates pointers that FindUnlockData gave out earlier.
    if (!entry) entry = &unlockData.emplace_back();
    *entry = {uid, lv, stamp};
}

void AnalyticsSaveData::UnlockData::Fields(engine::Record& r) {
    r("UID", UID);
    r("currentLevel", currentLevel);
    r("timeStamp", timeStamp);
}

void AnalyticsSaveData::Fields(engine::Record& r) {
    r("unlockData", unlockData, bounds::kStructures);
    r("unlockManagerTimestamp", unlockManagerTimestamp);
}

}  // namespace velmora
