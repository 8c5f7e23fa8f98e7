/*
 * Turns booster grants from several sources into saved seconds, then ticks them down and tells
 * listeners when the effect starts and ends. A grant passes through Grant and Boost, while a
 * restored boost enters at Boost without adding time. The seconds and the staff multiplier live in
 * the save, which both the announcements and the count-down read.
 */
#include "world/booster/Booster.h"

#include "core/Data.h"
#include "core/GameDataController.h"
#include "core/design/Database.h"
#include "core/save/PlayerSave.h"
#include "core/startup/GameController.h"
#include "core/support/Utils.h"
#include "guests/pools/PrewarmSpawn.h"
#include "guests/staff/Staff.h"
#include "liveops/events/Event_Shop_Content.h"
#include "rewards/chest/FloatingChestBoxPanel_Boost.h"
#include "rewards/emoji/EmojiPanel.h"
#include "world/PickerWaits.h"

namespace velmora {
namespace {

// Zero makes Announce fall back to the tuned multipliers, because staffOr accepts only values
// above zero.
constexpr float kNotFromStaff = 0;

}  // namespace

void Booster::Awake() {
    const auto grant = [this](float seconds) { Grant(seconds, kNotFromStaff); };
    EmojiPanel::onBoosterGet.Add(this, grant);
    FloatingChestBoxPanel_Boost::onBoosterGet.Add(this, grant);
    Staff::onBoosterGet.Add(this, [this](float multiplier, float seconds, const auto&) { Grant(seconds, multiplier); });
    Event_Shop_Content::onBoosterMultiplerBought.Add(this, &Booster::OnEventShopBooster);

    GameController::onWorldSpawned.Add(this, &Booster::OnStartGameBoost);
    PrewarmSpawn::onPrewarmSuccessSpawn.Add(this, &Booster::OnStartGameBoost);
    GameDataController::onAppUnpause.Add(this, &Booster::OnAppUnpause);
}

void Booster::Grant(float seconds, float staffMultiplier) {
    // Stored before Boost, whose announcement reads it back from the save.
    Saved().lastStaffBoostMultiplier = staffMultiplier;
    Boost(seconds, false);
}

void Booster::OnEventShopBooster(const std::string& uid) {
    const auto row = Design().data.boosterData.GetData(uid);
    if (row && row->data.Booster_UID.find("BS") != std::string::npos) Grant(row->data.Booster_Duration, kNotFromStaff);
}

void Booster::OnStartGameBoost() {
    if (Saved().speedBoosterTimer > 0) Boost(Saved().speedBoosterTimer, true);
}

void Booster::OnAppUnpause() {
    // Time in the background is charged here, so 100 s left and 30 s away leave 70. The running
    // count-down picks up the lower value at its next tick. A missing stamp or a clock set back
    // charges nothing.
    if (!Saved().isTutorialSuccess || !Save().isCollectedOfflineIdleEarn || Saved().speedBoosterTimer <= 0) return;
    const double away = Utils::SecondsSince(Saved().dtOnPause).value_or(0);
    Saved().speedBoosterTimer -= static_cast<float>(std::max(away, 0.0));
}

void Booster::Boost(float boostTimer, bool isNoAdditionalTimer) {
    if (!isNoAdditionalTimer) {
        boostTimer = Design().GetCurrentStaffIncreaseFireworksDurationPercent(boostTimer);
        // Added before the announcement, as the fireworks loop it starts runs only while the saved
        // timer is above zero.
        Saved().speedBoosterTimer += boostTimer;
    }
    Announce(true, boostTimer);
    // Replaces a running count-down, as two at once would each take off a second.
    Restart(boostRoutine, CountDown());
}

void Booster::Announce(bool isOn, float boostTimer) const {
    const float staff = Saved().lastStaffBoostMultiplier;
    const auto staffOr = [staff](float tuned) { return staff > 0 ? staff : tuned; };
    onBoostStructureEvent(staffOr(Tuning().structureBoosterMultiplier), isOn, boostTimer);
    onBoostPierEvent(staffOr(Tuning().pierBoosterMultiplier), isOn, boostTimer);
    onBoostVisitorEvent(staffOr(Tuning().visitorBoosterMultiplier), isOn, boostTimer);
}

engine::Routine Booster::CountDown() {
    onBoost();
    onTimerCountDown(Saved().speedBoosterTimer);
    // The last tick can pass zero: 1.5 s is announced as 1.5, 0.5 and -0.5, and the timer is then
    // set to 0.
    while (Saved().speedBoosterTimer > 0) {
        co_await WaitOutsidePicker(1);
        Saved().speedBoosterTimer -= 1;
        onTimerCountDown(Saved().speedBoosterTimer);
    }
    onFinishBoost();
    // Must come before the staff multiplier is cleared, so that the off event carries the value
    // the boost ran with.
    Announce(false, 0);
    Saved().speedBoosterTimer = 0;
    Saved().lastStaffBoostMultiplier = 0;
}

}  // namespace velmora
