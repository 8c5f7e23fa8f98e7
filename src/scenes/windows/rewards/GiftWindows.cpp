// The windows of the daily deals and of a guest's video bubble.

#include "rewards/dailydeals/DailyRewardPanel.h"
#include "rewards/emoji/EmojiPanel.h"
#include "scenes/Features.h"
#include "scenes/hud/Counters.h"
#include "scenes/windows/rewards/RewardWidgets.h"

namespace velmora {
namespace {

// In the order of EmojiOrder::Reward.
constexpr std::array<const char*, EmojiPanel::kKindCount> kEmojiRewardIcons{"coin", "gem", "bolt", "firework02_circle"};

// Adds one prize line per kind and stores the line and its figure at that kind's index. Both spans
// are indexed unchecked, so each must hold at least kKindCount entries. The icons use the same
// index: kind 0 gets "coin" and kind 3 "firework02_circle".
void AddEmojiPrizes(const Widget& page, std::span<engine::Ref<engine::Object>> objects,
                    std::span<engine::Ref<engine::Label>> texts) {
    for (size_t kind = 0; kind < EmojiPanel::kKindCount; ++kind) {
        const Widget text = AddPrize(page, "rewardText", kEmojiRewardIcons[kind]);
        // A booster is a sentence, not a figure.
        if (kind >= static_cast<size_t>(EmojiOrder::Reward::coinBooster)) text.FontSize(48).Wrap();
        // The figure's parent is the line with the icon in it, so switching the object hides both.
        // AddPrize leaves the line visible, so the kinds that aren't given have to be turned off.
        objects[kind] = text.Parent();
        texts[kind] = text;
    }
}

}  // namespace

void AddDailyDeals(Screen& screen) {
    const Window window = AddRewardWindow(screen, "DailyRewardPanel", "txt_panel_daily_deal_title", Tone::Violet);
    auto& daily = window.Add<DailyRewardPanel>();
    daily.uiPanel = window.Panel();
    // This cross and btnContinue go to the panel without CloseWith, unlike the buttons of the
    // opened chest, so what a press does is left to the panel.
    daily.btnContinueXButton = window.AddCross("btnContinueXButton");
    FlyRewardsFrom(screen, DailyRewardPanel::onRewardSendPosition);

    const Widget body = window.Body();
    body.Showcase("picture", "daily_gift", 270).Bob();
    body.Text("message", "txt_panel_daily_deal_body");
    daily.txtDayBig = body.Value("txtDayBig", TextStyle::Heading).Wrap();
    // The three lines start hidden, so a day that gives one currency shows one line and leaves no
    // gaps for the others.
    daily.softCurrencyLine = AddRewardLine(body, "txtSoftCurrencyReward", IconOf(CurrencyType::soft));
    daily.hardCurrencyLine = AddRewardLine(body, "txtHardCurrencyReward", IconOf(CurrencyType::hard));
    daily.heartCurrencyLine = AddRewardLine(body, "txtHeartCurrencyReward", IconOf(CurrencyType::heart));
    daily.btnContinue = body.PrimaryButton("btnContinue", "txt_collect");
}

void AddEmojiRewards(Screen& screen) {
    // Made directly and not through AddRewardWindow, so no chime is attached here.
    const Window window = screen.Window(
        "EmojiPanel",
        {.title = "txt_panel_video_emoji_title", .tone = Tone::Pink, .hasCloseButton = false, .prewarm = false});
    auto& panel = window.Add<EmojiPanel>();
    panel.uiPanel = window.Panel();
    panel.xCollectButton = window.AddCross("xCollectButton");
    FlyRewardsFrom(screen, EmojiPanel::onRewardSendPosition);
    window.Body().Showcase("picture", "emoji:😍", 200).Bob();

    const Widget prompt = window.Body().Column("prompt");
    panel.promptObj = {prompt};
    prompt.Text("message", "txt_panel_video_emoji_body");
    // Each page has prize lines of its own, because a widget stands under one parent. The panel
    // has to keep both sets in step: rewards with rewardTexts here, rewardsCollect with
    // rewardCollectTexts on the page below.
    AddEmojiPrizes(prompt, panel.rewards, panel.rewardTexts);
    panel.freeButton = prompt.PrimaryButton("freeButton", "txt_reward_free");
    panel.watchAdsButton = prompt.VideoButton("watchAdsButton", "txt_reward_watch");
    panel.noThanksButton = prompt.Button("noThanksButton", Tone::Cream, "txt_reward_no_thanks");

    const Widget collect = window.Body().Column("collect").Hidden();
    panel.collectObj = {collect};
    collect.Text("message", "txt_panel_video_emoji_collect");
    AddEmojiPrizes(collect, panel.rewardsCollect, panel.rewardCollectTexts);
    panel.continueCollectButton = collect.PrimaryButton("continueCollectButton", "txt_collect");
}

}  // namespace velmora
