/*
 * Keeps the payout count and the countdown of each bought deal. Update runs the waits down,
 * GetCollectableDailyRewardsUID names the deals at 0, and Collected takes the uids that were paid,
 * counts them and starts their next wait.
 */
#include "rewards/dailydeals/DailyRewardInventory.h"

#include <algorithm>
#include <ranges>

#include "core/save/ListBounds.h"
#include "core/support/Lists.h"
#include "platform/storage/Record.h"

namespace velmora {

namespace {

using Deal = DailyRewardInventory::DailyRewardInventoryData;

constexpr float kSecondsBetweenPayouts = 86'400;

}  // namespace

void DailyRewardInventory::AddDailyReward(const std::string& uid, int day) {
    // Buying again extends the deal: 3 of 7 collected plus 7 days becomes 3 of 14, with its wait
    // kept. A new deal starts at 0 and is due at once.
    if (Deal* deal = GetData(uid)) {
        deal->maxDay += day;
    } else {
        data.push_back({.uid = uid, .maxDay = day});
    }
}

void DailyRewardInventory::Update(float timePass) {
    const float step = timePass > 0 ? timePass : 1;
    for (Deal& deal : data | std::views::reverse) {
        if (deal.timeToCollect <= 0) continue;
        // From 10 seconds, a step of 30 ends at 0, not -20.
        deal.timeToCollect = std::max(deal.timeToCollect - step, 0.0f);
        onTimeCount(deal.uid, deal.timeToCollect);
    }
}

void DailyRewardInventory::Collected(std::span<const std::string> uids) {
    for (Deal& deal : data) {
        if (!Contains(uids, deal.uid)) continue;
        ++deal.day;
        deal.timeToCollect = kSecondsBetweenPayouts;
    }
    // Erased after the loop, as removing entries inside it would upset the iteration.
    std::erase_if(data, [&](const Deal& deal) { return deal.day >= deal.maxDay && Contains(uids, deal.uid); });
}

// Points into `data`, so don't keep it across AddDailyReward or Collected.
Deal* DailyRewardInventory::GetData(std::string_view uid) {
    return FindBy(data, &Deal::uid, uid);
}

bool DailyRewardInventory::IsHadDailyRewardToCollectToday() const {
    return std::ranges::any_of(data, [](const Deal& deal) { return deal.timeToCollect <= 0; });
}

std::vector<std::string> DailyRewardInventory::GetCollectableDailyRewardsUID() const {
    std::vector<std::string> uids;
    for (const Deal& deal : data) {
        if (deal.day < deal.maxDay && deal.timeToCollect <= 0) uids.push_back(deal.uid);
    }
    return uids;
}

void Deal::Fields(engine::Record& r) {
    r("uid", uid);
    r("day", day);
    r("maxDay", maxDay);
    r("timeToCollect", timeToCollect);
}

void DailyRewardInventory::Fields(engine::Record& r) {
    r("data", data, bounds::kCatalogue);
}

}  // namespace velmora
