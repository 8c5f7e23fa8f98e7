/*
 * Runs a staff figure that can be tapped for a reward after a cooldown. The saved entry holds
 * timer and isReadyToTap: CountDown lowers the first, then OnReadyToTap sets the second and shows
 * the canvas. A tap only passes the entry on through onTapShow; the reward is paid when the
 * collect panel reports success, which also starts the next countdown. A figure without a saved
 * entry is not hired, and can be neither made ready nor paid for.
 */
#include "guests/staff/Staff.h"

#include "core/assets/AssetLoader.h"
#include "core/design/Database.h"
#include "core/save/PlayerSave.h"
#include "core/startup/GameController.h"
#include "core/support/LogManager.h"
#include "devtools/cheats/DebugPanel.h"
#include "platform/motion/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Collider.h"
#include "platform/scene/Log.h"
#include "platform/ui/Image.h"
#include "progression/staff/StaffPanel.h"
#include "progression/staff/StaffRewardCollectPanel.h"
#include "world/World.h"
#include "world/taps/Tap.h"

namespace velmora {
namespace {

using enum StaffBuffType::Type;

// Only the skills that pay a currency have an icon to load; the others give an empty result.
std::optional<RewardData::RewardType> CurrencyOf(StaffBuffType::Type skill) {
    switch (skill) {
        case TapToGiveSoftCurrencyPeriodOfTime: return RewardData::RewardType::Coin;
        case TapToGiveHardCurrencyPeriodOfTime: return RewardData::RewardType::Gem;
        case TapToGiveHeartCurrencyPeriodOfTime: return RewardData::RewardType::Heart;
        default: return std::nullopt;
    }
}

}  // namespace

void Staff::Awake() {
    StaffPanel::onInitialized.Add(this, &Staff::OnStaffPanelInitialized);
    StaffPanel::onStaffUnlock.Add(this, &Staff::OnStaffUnlocked);
    Tap::onStaffTap.Add(this, &Staff::OnStaffTap);
    GameController::onWorldSpawned.Add(this, [this](World& spawned) { world = spawned; });
    DebugPanel::onAllStaffTapable.Add(this, &Staff::DebugPanel_onAllStaffTapable);
    StaffRewardCollectPanel::onSuccess.Add(this, &Staff::StaffRewardCollectPanel_onSuccess);
    ShowReady(false);
}

// Nobody stands in the park who has not been hired, even when there is no staff window to say so.
void Staff::Start() {
    if (!m_StaffInventoryData()) GetObject().SetActive(false);
}

StaffInventory& Staff::m_StaffInventory() {
    return Saved().staffInventory;
}

std::shared_ptr<StaffInventory::Data> Staff::m_StaffInventoryData() const {
    return m_StaffInventory().GetData(staffData->uniqueID);
}

bool Staff::IsTapable() const {
    // Rests on the order of the enum: the skills from this one to the end have to be those that
    // are tapped.
    return staffData->Buff_Type >= TapToGiveSoftCurrencyPeriodOfTime;
}

void Staff::Show(bool isOn, bool isReadyToTap) {
    GetObject().SetActive(isOn);
    if (!GetObject().IsActive() || !IsTapable()) return;
    ShowReady(false);
    if (isReadyToTap) {
        OnReadyToTap();
    } else {
        // The timer is part of the saved entry, so the countdown picks up where it stood: with 25
        // left it takes 25 more seconds.
        Restart(countdownRoutine, CountDown());
    }
}

void Staff::OnStaffUnlocked(const std::string& uid) {
    if (uid != staffData->uniqueID) return;
    GetObject().SetActive(true);
    // A new hire is ready at once, with no first wait.
    OnReadyToTap();
}

void Staff::OnParkLeveled(bool /*isWatchAds*/) {
    if (m_StaffInventoryData()) GetObject().SetActive(true);
}

// Only a collection winds the timer up, so one that ran out while the game was closed leaves the figure ready.
engine::Routine Staff::CountDown() {
    while (m_StaffInventoryData() && m_StaffInventoryData()->timer > 0) {
        co_await engine::Seconds(1);
        // The entry is fetched anew after the wait, as it may have gone in that second.
        if (const auto entry = m_StaffInventoryData()) entry->timer -= 1;
    }
    OnReadyToTap();
}

void Staff::OnReadyToTap() {
    const auto entry = m_StaffInventoryData();
    // CountDown also ends up here when the entry has gone, and OnStaffUnlocked calls this for
    // staff that cannot be tapped.
    if (!entry || !IsTapable()) return;
    entry->isReadyToTap = true;
    animator->SetTrigger("Ready");
    ShowReady(true);
    if (const auto currency = CurrencyOf(staffData->Buff_Type)) {
        AssetLoader::LoadSprite(Design().GetCurrencyIcon(*currency), this,
                                [this](const engine::Sprite& sprite) { OnSpriteLoaded(sprite); });
    }
}

void Staff::OnSpriteLoaded(const engine::Sprite& sprite) {
    if (imgCanvasReward && sprite) imgCanvasReward->sprite = sprite;
}

void Staff::ShowReady(bool isReady) {
    objCanvasReadyToTap->SetActive(isReady);
    m_Collider->SetEnabled(isReady);
}

void Staff::OnStaffTap(engine::Object* tapped) {
    // The event is not meant for one figure alone, so each compares the tapped object with its own
    // collider's.
    if (tapped == &m_Collider->GetObject()) OnTap();
}

void Staff::OnTap() {
    LogManager().Log("Staff >> OnTap >> name:" + GetObject().name);
    if (const auto entry = m_StaffInventoryData(); entry && entry->isReadyToTap) onTapShow(staffData, entry);
}

void Staff::StaffRewardCollectPanel_onSuccess(const StaffData& collected) {
    const auto entry = m_StaffInventoryData();
    // A report for other staff is ignored, and a second one for this figure finds isReadyToTap
    // false and pays nothing.
    if (&collected != staffData.get() || !entry || !entry->isReadyToTap) return;
    PayReward(entry->lv);
    animator->SetTrigger("Tap");
    ShowReady(false);
    entry->isReadyToTap = false;
    // CheatOnReadyToTap can make a figure ready with time left. With 40 seconds on the timer those
    // 40 are kept; at 0 the cooldown for the level is set.
    if (entry->timer <= 0) entry->timer = staffData->GetCurrentCooldown(entry->lv);
    Restart(countdownRoutine, CountDown());
}

void Staff::PayReward(int level) {
    const StaffData::Data& row = staffData->GetCurrentLvData(level);
    const float amount = row.GetBuffParameter1Float();
    const glm::vec3 position{glm::vec2(engine::Camera::Main()->WorldToScreen(GetObject().Position())), 0};
    // The wallets stay silent: the counters catch up as the reward flies in.
    switch (staffData->Buff_Type) {
        case TapToGiveSoftCurrencyPeriodOfTime: {
            // Idle earnings of 500 and a parameter of 3 pay 1500 coins.
            const SuperBigFloat coins = world->GetIdleEarning(true).Multiply(amount);
            Save().GiveMeSoftCurrency(coins, true);
            return onRewardSendPosition(position, coins, CurrencyType::soft, false, 0);
        }
        case TapToGiveHardCurrencyPeriodOfTime:
            Save().GiveMeHardCurrency(amount, true);
            return onRewardSendPosition(position, amount, CurrencyType::hard, false, 0);
        case TapToGiveHeartCurrencyPeriodOfTime:
            Save().GiveMeHeartCurrency(amount, true);
            return onRewardSendPosition(position, amount, CurrencyType::heart, false, 0);
        case TapToGiveCoinBoosterPeriodOfTime:
            onCoinBoosterGet(amount, row.GetBuffParameter2Float(), staffData->uniqueID);
            // No wallet changes here, so the amount is 0 and the last argument carries the first
            // parameter instead.
            return onRewardSendPosition(position, 0, CurrencyType::coinBooster, false, row.GetBuffParameter1Int());
        case TapToGiveFireworksPeriodOfTime:
            // Fireworks raise only their own event; no reward is sent flying.
            return onBoosterGet(amount, row.GetBuffParameter2Float(), staffData->uniqueID);
        default: return;
    }
}

void Staff::CheatOnReadyToTap() {
    if (!IsTapable()) engine::Log::Info("CheatOnReadyToTap >> Staff is not tapable.");
    // OnReadyToTap itself turns away staff that cannot be tapped, so after the log line nothing
    // more happens for them.
    OnReadyToTap();
}

void Staff::CheatLevelUp() {
    // A countdown under way keeps its length; the new level counts from the next collection.
    Saved().staffInventory.IncreaseLv(staffData->uniqueID);
}

}  // namespace velmora
