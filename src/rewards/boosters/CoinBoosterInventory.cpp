/*
 * Keeps the coin boosters that are running or cooling down, each under its uid. A gain lengthens
 * the timer of a listed booster or adds a new entry, and Update counts the timers down, turns a
 * spent booster into a cooldown and at last removes it. Both phases share currentTimer, so it has
 * to be read together with isCooldown.
 */
#include "rewards/boosters/CoinBoosterInventory.h"

#include <algorithm>
#include <ranges>

#include "core/save/ListBounds.h"
#include "core/support/Lists.h"
#include "platform/storage/Record.h"
#include "rewards/boosters/BoosterData.h"

namespace velmora {

void CoinBoosterInventory::Data::OnExpired() {
    onTimerExpired(uid, isCooldown, currentTimer);
}

void CoinBoosterInventory::Data::ResetDelegate() {
    onTimerExpired.Clear();
}

void CoinBoosterInventory::AddBooster(const BoosterContentData& boosterData, float duration) {
    Gain(boosterData.uniqueID, duration, boosterData.data.Booster_CoolDown);
}

// The multiplier is not stored. A new entry made here has no cooldown, so it leaves the list on
// the Update after it runs out.
void CoinBoosterInventory::AddBooster(float /*multiplier*/, float duration, const std::string& uid) {
    Gain(uid, duration, 0);
}

void CoinBoosterInventory::Gain(const std::string& uid, float duration, float cooldown) {
    // Listeners hear of the gain before the list changes, so they still see the old timer.
    onCoinBoosterGot();
    auto booster = GetData(uid);
    if (!booster) {
        booster = data.emplace_back(std::make_shared<Data>());
        booster->uid = uid;
        booster->cooldownTimer = cooldown;
    }
    // Time adds up: 40 seconds left and 60 gained make 100. An entry at 0 that is given -1 ends at
    // -1, which Update leaves alone outside a cooldown, so a permanent booster stays.
    booster->currentTimer = std::max(booster->currentTimer, 0.0f) + duration;
}

void CoinBoosterInventory::RemoveBooster(std::string_view uid) {
    RemoveBy(data, &Data::uid, uid);
}

void CoinBoosterInventory::Update(float timePass) {
    // A step of zero or less counts as 1.
    const float step = timePass > 0 ? timePass : 1;
    // The copy shares ownership too, so an entry removed during the loop, and the uid passed to
    // RemoveBooster, stay alive until it ends.
    const auto boosters = data;  // listeners remove entries
    for (const auto& booster : boosters | std::views::reverse) {
        if (booster->currentTimer > 0) {
            booster->currentTimer -= step;
            if (booster->currentTimer > 0) continue;
            // With 3 seconds left, a cooldown of 10 and a step of 5, the timer goes to -2 and then
            // to 10, not 8: the overshoot is dropped. Timer and flag change before OnExpired, so
            // its listeners get the new values.
            if (!booster->isCooldown) booster->currentTimer = booster->cooldownTimer;
            booster->isCooldown = true;
            booster->OnExpired();
        } else if (booster->isCooldown) {
            // An earlier Update used up the cooldown, or there was none. The entry is reported
            // once more and then removed.
            booster->OnExpired();
            RemoveBooster(booster->uid);
        }
    }
}

std::shared_ptr<CoinBoosterInventory::Data> CoinBoosterInventory::GetData(std::string_view uid) const {
    return FindBy(data, &Data::uid, uid);
}

bool CoinBoosterInventory::IsCooldown(std::string_view uid) const {
    const auto booster = GetData(uid);
    return booster && booster->isCooldown;
}

// An unknown uid gives 0, the same as a timer that has just run out.
float CoinBoosterInventory::GetTimer(std::string_view uid) const {
    const auto booster = GetData(uid);
    return booster ? booster->currentTimer : 0;
}

int CoinBoosterInventory::GetActiveBoosterCount() const {
    return static_cast<int>(std::ranges::count(data, false, &Data::isCooldown));
}

// What comes back are uids, not multipliers, with permanent boosters among them unless they are
// marked as cooling down.
std::vector<std::string> CoinBoosterInventory::GetActiveBoosterMultiplier() const {
    std::vector<std::string> uids;
    for (const auto& booster : data) {
        if (!booster->isCooldown) uids.push_back(booster->uid);
    }
    return uids;
}

void CoinBoosterInventory::Data::Fields(engine::Record& r) {
    r("uid", uid);
    r("isCooldown", isCooldown);
    r("currentTimer", currentTimer);
    r("cooldownTimer", cooldownTimer);
}

void CoinBoosterInventory::Fields(engine::Record& r) {
    r("data", data, bounds::kBoosters);
}

}  // namespace velmora
