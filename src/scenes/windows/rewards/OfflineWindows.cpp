/*
 * Builds the two windows for what the park earned while the player was away: one with the sum and
 * the time that passed, and a summary with a line for each sort of reward. Both come from
 * AddRewardWindow, so they open to its chime and have no close button of their own. The builders
 * store the changing widgets in OfflinePanel and Double_Reward_Panel, and connect each panel's
 * event to the rewards that fly off.
 */
#include "rewards/offline/Double_Reward_Panel.h"
#include "rewards/offline/OfflinePanel.h"
#include "scenes/Features.h"
#include "scenes/hud/Counters.h"
#include "scenes/windows/rewards/RewardWidgets.h"

namespace velmora {
namespace {

// Shows the time away against its limit: a clock, a bar with the time written on it, and the limit
// beside it.
void AddTimeAway(const Widget& body, OfflinePanel& offline) {
    const Widget away = body.Row("timeAway").Gap(16);
    away.Icon("clock", 84);
    const Widget fill = away.Bar("maxMinFill", Tone::Teal, 60);
    offline.maxMinFill = fill;
    // The bar's parent takes the width that the clock and the limit leave over, and the text lies
    // across it, independent of the fill.
    offline.timePassedText = fill.Parent().Flex().Value("timePassedText", TextStyle::Tag).Fill();

    const Widget limit = away.Column("limit").Gap(0);
    limit.Text("label", "txt_panel_offline_limit", TextStyle::Small).Wrap(false);
    offline.maxMinText = limit.Value("maxMinText", TextStyle::Body).Wrap(false);
}

void BuildOfflineWindow(Screen& screen) {
    const Window window = AddRewardWindow(screen, "OfflinePanel", "txt_panel_offline_title", Tone::Teal);
    auto& offline = window.Add<OfflinePanel>();
    offline.uiPanel = window.Panel();
    FlyRewardsFrom(screen, OfflinePanel::onRewardSendPosition);

    const Widget body = window.Body();
    body.Showcase("picture", "coin_pile", 290).Bob();
    body.Text("message", "txt_panel_offline_body");
    offline.earningText = AddPrize(body, "earningText", "coin");
    AddTimeAway(body, offline);

    const Widget buttons = body.Row("buttons");
    offline.freeButton = buttons.PrimaryButton("freeButton", "txt_collect");
    offline.watchAdsButton = buttons.VideoButton("watchAdsButton", "txt_panel_offline_double").Flex();
    // Stands below the row of buttons and starts visible, so the panel has to hide it when there
    // is a video to offer.
    offline.objAdsNotAvailable = body.Text("objAdsNotAvailable", "txt_panel_offline_no_ad", TextStyle::Small);
}

void BuildDoubleRewardWindow(Screen& screen) {
    const Window window = AddRewardWindow(screen, "Double_Reward_Panel", "txt_panel_double_reward_title", Tone::Gold);
    auto& summary = window.Add<Double_Reward_Panel>();
    summary.uiPanel = window.Panel();
    FlyRewardsFrom(screen, Double_Reward_Panel::onRewardSendPosition);

    const Widget body = window.Body();
    const Widget picture = body.Showcase("picture", "coin_pile", 320);
    // The factor is fixed and the same in every language, so the caption is made without a term
    // and its label is set directly.
    picture.Chip("factor", Tone::Red)
        .Anchor(engine::anchor::kTopRight, {90, 0})
        .Tilt(-10)
        .Pulse()
        .Caption("text", {}, TextStyle::Big)
        .Get<engine::Label>()
        .SetText("x2");
    // Each of these six lines starts hidden. A reward that wasn't earned takes no room, and one
    // that was must have its line turned on as well as its text set.
    summary.softCurrencyReward = AddRewardLine(body, "txtSoftCurrencyReward", IconOf(CurrencyType::soft));
    summary.hardCurrencyReward = AddRewardLine(body, "txtHardCurrencyReward", IconOf(CurrencyType::hard));
    summary.heartCurrencyReward = AddRewardLine(body, "txtHeartCurrencyReward", IconOf(CurrencyType::heart));
    summary.prestigeCurrencyReward = AddRewardLine(body, "txtPrestigeCurrencyReward", IconOf(CurrencyType::prestige));
    summary.coinBoosterReward = AddRewardLine(body, "txtCoinBoosterReward", IconOf(CurrencyType::coinBooster));
    summary.speedBoosterReward = AddRewardLine(body, "txtSpeedBoosterReward", "firework02_circle");
    // The one way out of this window, as AddRewardWindow gives it neither a cross nor a tap
    // outside to close it.
    summary.btnCollect = window.CloseWith(body.PrimaryButton("btnCollect", "txt_collect"));
}

}  // namespace

void AddOfflineEarnings(Screen& screen) {
    BuildOfflineWindow(screen);
    BuildDoubleRewardWindow(screen);
}

}  // namespace velmora
