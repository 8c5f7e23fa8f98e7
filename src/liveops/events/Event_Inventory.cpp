/*
 * Records achievement progress and shop claims in two lists of the same row type. An achievement
 * row appears with its first step, is marked complete and then claimed, and is dropped by the next
 * daily reset. A shop row appears with its first claim and is only set back, not removed. The
 * lookups return pointers into the vectors, which adding or erasing rows can make invalid.
 */
#include "liveops/events/Event_Inventory.h"

#include <chrono>
#include <tuple>

#include "core/save/ListBounds.h"
#include "core/support/Lists.h"
#include "core/support/Utils.h"
#include "platform/storage/Record.h"

namespace velmora {

namespace {

using Row = Event_Inventory::Data;

// The level is part of this key, so progress on level 2 never lands in the row of level 1.
// GetAchievementsData searches without it.
Row* FindAchievement(std::vector<Row>& rows, int groupId, int lv, int eventId) {
    const auto key = [](const Row& row) { return std::tuple(row.groupId, row.lv, row.eventId); };
    return FindBy(rows, key, std::tuple(groupId, lv, eventId));
}

}  // namespace

Row* Event_Inventory::GetAchievementsData(int groupId, int eventId) {
    const auto key = [](const Row& row) { return std::pair(row.groupId, row.eventId); };
    return FindBy(achievementsDatas, key, std::pair(groupId, eventId));
}

// The progress passed in is a step to add and not a new total: 3 onto a row at 10 makes 13.
void Event_Inventory::UpdateAchievementsProgress(int groupId, int lv, int eventId, const SuperBigFloat& progress) {
    if (Row* row = FindAchievement(achievementsDatas, groupId, lv, eventId)) {
        row->progress.Add(progress);
        return;
    }
    achievementsDatas.push_back(
        {.groupId = groupId, .id = -1, .eventId = eventId, .progress = progress, .lv = lv, .RewardAmount = ""});
    // Listeners get a reference into the list, good only until the list changes.
    onAchievementAdd(achievementsDatas.back());
}

void Event_Inventory::Complete(int groupId, int lv, int eventId) {
    Row* row = FindAchievement(achievementsDatas, groupId, lv, eventId);
    // A repeated call stops here, so onAchievementComplete is raised once for a row.
    if (!row || row->isComplete) return;
    row->isComplete = true;
    onAchievementComplete(*row);
}

void Event_Inventory::ClaimAchievements(int groupId, int eventId) {
    if (Row* row = GetAchievementsData(groupId, eventId)) row->isClaim = true;
}

Row* Event_Inventory::GetShopData(int id) {
    return FindBy(shopDatas, &Row::id, id);
}

void Event_Inventory::ClaimShop(int id, const std::string& rewardAmount) {
    Row* row = GetShopData(id);
    if (!row) row = &shopDatas.emplace_back();
    row->id = id;
    row->isClaim = true;
    row->RewardAmount = rewardAmount;
    // A new row starts at level 0, so the first claim makes it 1 and the next one 2.
    ++row->lv;
}

// The row stays with its last RewardAmount, and the next claim brings it to level 1 again.
void Event_Inventory::ResetShop(int adsID) {
    if (Row* row = GetShopData(adsID)) {
        row->lv = 0;
        row->isClaim = false;
    }
}

bool Event_Inventory::ResetDaily() {
    using namespace std::chrono;
    const sys_seconds now{seconds(Utils::GetCurrentTimeSeconds())};
    // Rounds down to midnight UTC before taking the day of the month, so the reset ignores the
    // device's time zone.
    const int today = static_cast<int>(static_cast<unsigned>(year_month_day(floor<days>(now)).day()));
    // A new inventory has day 0, which no date matches, so its first call counts as a new day.
    if (today == day) return false;
    day = today;
    // Unclaimed rows stay with their progress, so a reward already earned can still be collected
    // the day after.
    std::erase_if(achievementsDatas, [](const Row& row) { return row.isClaim; });
    return true;
}

void Row::Fields(engine::Record& r) {
    r("groupId", groupId);
    r("id", id);
    r("eventId", eventId);
    r("progress", progress);
    r("lv", lv);
    r("isClaim", isClaim);
    r("RewardAmount", RewardAmount);
    r("isComplete", isComplete);
}

// The day is saved with the lists; without it each start of the game would count as a new day.
void Event_Inventory::Fields(engine::Record& r) {
    r("day", day);
    r("achievementsDatas", achievementsDatas, bounds::kEventAchievements);
    r("shopDatas", shopDatas, bounds::kEventShopItems);
}

}  // namespace velmora
