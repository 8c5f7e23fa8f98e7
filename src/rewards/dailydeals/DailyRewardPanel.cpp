/*
 * Gathers the due daily deals into one payout and grants it on a tap. Offline seconds wait in
 * CatchUp until the world has spawned and are then taken off the deals' waits, while the purchase
 * flow, an info tap and the debug event go straight to the due check. Initialize fills both the
 * window and `payout` in one pass, and OnContinueTap pays from that stored payout, so the player
 * gets what was shown.
 */
#include "rewards/dailydeals/DailyRewardPanel.h"

#include "core/design/Database.h"
#include "core/save/PlayerSave.h"
#include "core/startup/GameController.h"
#include "devtools/cheats/DebugPanel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "shop/flow/IAPFlowPanel.h"
#include "shop/tiles/IAPContent.h"
#include "ui/panels/UI_Panel.h"
#include "world/idle/IdleEarn.h"

namespace velmora {
namespace {

DailyRewardInventory& Deals() {
    return Saved().dailyRewardInventory;
}

// The bundle's uid must be in the inventory, which holds for Initialize because it takes its uids
// from there. `day` counts finished payouts, so 2 collected of 7 reads as day 3 of 7.
std::string ProgressLine(const IAPContentData& bundle) {
    const auto& deal = *Deals().GetData(bundle.UID);
    return bundle.m_Name() + ": " +
           engine::Term("txt_panel_daily_deal_day_progress_00",
                        {{"DAY_PROGRESS", deal.day + 1}, {"MAX_DAY", deal.maxDay}});
}

}  // namespace

void DailyRewardPanel::Awake() {
    GameController::onWorldSpawned.Add(this, [this] { isInit = true; });
    IdleEarn::onCalculateOfflineTimer.Add(this,
                                          [this](float seconds) { Restart(waitForInitCoroutine2, CatchUp(seconds)); });
    IAPFlowPanel::onTriggerDailyDeal.Add(this, &DailyRewardPanel::ShowIfDue);
    IAPContent::onIAPInfoTap.Add(this, &DailyRewardPanel::OnIAPInfoTap);
    DebugPanel::onCheatIAPDailyRewardNextDay.Add(this, &DailyRewardPanel::ShowIfDue);

    for (const auto& button : {btnContinue, btnContinueXButton}) {
        // The button is captured by copy, because the braced list behind the loop variable ends
        // with the loop.
        button->onClick.Add(this, [this, button] { OnContinueTap(button->GetObject().Position()); });
    }
}

engine::Routine DailyRewardPanel::CatchUp(float seconds) {
    co_await engine::Until([this] { return isInit; });
    Deals().Update(seconds);
    // The exchange returns the old flag, so only the first catch-up opens the window; later ones
    // just advance the waits.
    if (!std::exchange(isStartGameCheck, true)) ShowIfDue();
}

void DailyRewardPanel::OnIAPInfoTap(const std::string& uid) {
    const auto bundle = Design().data.iapData.GetIAPContentData(uid);
    if (bundle && bundle->BundleType == IAPContentRewardData::BundleType::DailyDeals) ShowIfDue();
}

void DailyRewardPanel::ShowIfDue() {
    if (Deals().IsHadDailyRewardToCollectToday()) Initialize();
}

void DailyRewardPanel::Initialize() {
    // Starts from nothing, so opening the window twice without collecting does not add the same
    // deals up twice.
    payout = {};
    std::string lines;
    for (const std::string& uid : Deals().GetCollectableDailyRewardsUID()) {
        const auto bundle = Design().data.iapData.GetIAPContentData(uid);
        // A deal without design data stays out of dailyUIDs, so it is not counted as collected.
        if (!bundle) continue;

        lines += (lines.empty() ? "" : "\n") + ProgressLine(*bundle);
        payout.dailyUIDs.push_back(uid);
        payout.softCurrencyReward.Add(std::max(bundle->CoinReward, 0.0f));
        payout.hardCurrencyReward.Add(std::max(bundle->GemReward, 0.0f));
        payout.heartCurrencyReward.Add(std::max(bundle->HeartReward, 0.0f));
    }

    softCurrencyLine.ShowAmount(payout.softCurrencyReward);
    hardCurrencyLine.ShowAmount(payout.hardCurrencyReward);
    heartCurrencyLine.ShowAmount(payout.heartCurrencyReward);
    txtDayBig->SetText(lines);
    uiPanel->Show();
}

void DailyRewardPanel::OnContinueTap(engine::Vec3 rewardPosition) {
    // Leaves an empty payout behind, so a second tap grants nothing and counts no deal.
    const Payout paid = std::exchange(payout, {});
    const auto pay = [&](const SuperBigFloat& amount, auto give, CurrencyType currency) {
        if (amount <= 0) return;
        std::invoke(give, Save(), amount, true);
        onRewardSendPosition(rewardPosition, amount, currency, false, 0);
    };
    pay(paid.softCurrencyReward, &PlayerSave::GiveMeSoftCurrency, CurrencyType::soft);
    pay(paid.hardCurrencyReward, &PlayerSave::GiveMeHardCurrency, CurrencyType::hard);
    pay(paid.heartCurrencyReward, &PlayerSave::GiveMeHeartCurrency, CurrencyType::heart);

    // Counted before the save is written, so the currencies and the new waits go into it together.
    Deals().Collected(paid.dailyUIDs);
    Save().Save(true);
    uiPanel->Hide();
}

}  // namespace velmora
