/*
 * Looks up the shop's level rows by item and level, and ties their fields to storage keys.
 */
#include "liveops/events/Event_Shop_Level_Data.h"

#include "platform/storage/Record.h"

namespace velmora {

std::shared_ptr<Event_Shop_Level_Data::Data> Event_Shop_Level_Data::GetData(int id, int lv) const {
    return FindRow(
        datas, [](const Data& row) { return std::pair(row.EventRewardId, row.RewardLevel); }, std::pair(id, lv));
}

std::shared_ptr<Event_Shop_Level_Data::Data> Event_Shop_Level_Data::GetLastLvData(int id) const {
    // Takes the last matching row in table order, not the highest level, so an item's rows must
    // stand in ascending order. Rows at level 0 or below are passed over, and an unknown id gives
    // null.
    for (const auto& row : datas | std::views::reverse) {
        if (row->EventRewardId == id && row->RewardLevel > 0) return row;
    }
    return nullptr;
}

void Event_Shop_Level_Data::Data::Fields(engine::Record& r) {
    r("USE", USE);
    r("Unique", Unique);
    r("EventRewardId", EventRewardId);
    r("RewardType", RewardType);
    r("RewardLevel", RewardLevel);
    r("RewardAmount", RewardAmount);
    r("RequireEventToken", RequireEventToken);
    r("RequireAd", RequireAd);
    r("LockCondition", LockCondition);
    r("LockParam", LockParam);
}

void Event_Shop_Level_Data::Fields(engine::Record& r) {
    r("datas", datas);
}

}  // namespace velmora
