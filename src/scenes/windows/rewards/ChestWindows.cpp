/*
 * Builds the two windows of a floating chest: one that offers to open it for a video, and one that
 * shows it opened with its prize. Each builder adds the window's panel component and stores in it
 * the widgets that change with the prize. The second window has two columns below its picture, a
 * prompt that starts hidden and a collect page that starts visible.
 */
#include "rewards/chest/FloatingChestBoxPanel_Boost.h"
#include "rewards/chest/WatchVideoPanel.h"
#include "scenes/Features.h"
#include "scenes/hud/Counters.h"
#include "scenes/windows/rewards/RewardWidgets.h"

namespace velmora {
namespace {

void BuildPrompt(Screen& screen) {
    const Window window = screen.Window("WatchVideoPanel", {.title = "FloatingChest/title", .tone = Tone::Blue});
    auto& prompt = window.Add<WatchVideoPanel>();
    prompt.uiPanel = window.Panel();

    const Widget body = window.Body();
    body.Showcase("picture", "chest_wood", 270).Bob();
    body.Text("message", "FloatingChest/found");

    const Widget prize = body.Well("prize").AsRow();
    // Made without a sprite, since the prize isn't known while the scene is being built; the same
    // goes for the empty captions below.
    prompt.icon = prize.Icon({}, 190);
    const Widget words = prize.Column("words").Flex().Gap(theme::kSmallGap);
    prompt.descLoc = words.Value("descLoc", TextStyle::Heading).Wrap();
    // This row holds both the multiplier and the time, so a prize that isn't a ride boost can drop
    // the two chips through rideBoostObj alone.
    const Widget rideBoost = words.Row("rideBoostObj");
    prompt.rideBoostObj = rideBoost;
    prompt.multiplierText = rideBoost.Chip("multiplier", Tone::Orange).Caption("multiplierText", {}, TextStyle::Tag);
    const Widget time = rideBoost.Chip("time", Tone::Teal);
    time.Icon("clock", 44);
    prompt.timerText = time.Caption("timerText", {}, TextStyle::Tag);

    prompt.watchButton = body.VideoButton("watchButton", "FloatingChest/open");
    const Widget others = body.Row("otherButtons");
    prompt.noThankButton = others.Button("noThankButton", Tone::Cream, "txt_reward_no_thanks").Flex();
    const Widget skip = AddSkipAdsButton(others, "noAdButton").Flex();
    prompt.noAdButton = skip;
    // The same widget serves as the button to press and the object to show or hide.
    prompt.noAdObj = skip;
}

void BuildCollectWindow(Screen& screen) {
    const Window window =
        AddRewardWindow(screen, "FloatingChestBoxPanel_Boost", "FloatingChest/title_opened", Tone::Gold);
    auto& panel = window.Add<FloatingChestBoxPanel_Boost>();
    panel.uiPanel = window.Panel();
    // AddRewardWindow gives no close button of its own, so the ways out are made here: this cross
    // and the continue button below both pass through CloseWith.
    panel.closeButtons = {window.CloseWith(window.AddCross("closeButton"))};
    FlyRewardsFrom(screen, FloatingChestBoxPanel::onRewardSendPosition);

    const Widget body = window.Body();
    // Parent() steps from the picture up to the stage that holds it, so that the prize's icon
    // becomes a sibling of the chest: it is placed against the stage's top edge, while the chest
    // stands at the bottom.
    const Widget stage =
        body.Showcase("picture", "treasure_open", 400).Size(300, 300).Anchor(engine::anchor::kBottom).Parent();
    panel.icons = {stage.Icon({}, 250).Anchor(engine::anchor::kTop, {0, -10}).Bob()};

    const Widget prompt = body.Column("prompt").Hidden();
    panel.promptObj = {prompt};
    panel.descLocPrompt = prompt.Well().Value("descLocPrompt", TextStyle::Heading).Wrap();
    panel.freeButton = prompt.PrimaryButton("freeButton", "txt_reward_free");
    panel.watchAdsButton = prompt.VideoButton("watchAdsButton", "FloatingChest/open");

    const Widget collect = body.Column("collect");
    panel.collectObj = {collect};
    panel.descLocCollect = collect.Well().Value("descLocCollect", TextStyle::Heading).Wrap();
    panel.continueButton = window.CloseWith(collect.PrimaryButton("continueButton", "txt_collect"));
}

}  // namespace

void AddChestWindows(Screen& screen) {
    BuildPrompt(screen);
    BuildCollectWindow(screen);
}

}  // namespace velmora
