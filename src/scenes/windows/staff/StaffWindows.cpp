/*
 * Builds the six staff windows: the roster, one member's details, the list of levels, the level-up
 * show, the notice of what is short, and the gift. Each builder opens a window on the screen, adds
 * its panel component and fills the panel's fields with the widgets it lays out; what they show is
 * left to the panel. Where a StaffCard appears, the component itself is passed as the card's view,
 * so the card's constructor fills some of its fields and the builder the rest. Roster cards and
 * level lines are handed over as templates, and their lists start empty.
 */
#include "core/design/Uids.h"
#include "core/support/SceneEventTrigger.h"
#include "platform/render/Particles.h"
#include "progression/staff/StaffCannotUpgradePanel.h"
#include "progression/staff/StaffContent.h"
#include "progression/staff/StaffInformationPopupPanel.h"
#include "progression/staff/StaffPanel.h"
#include "progression/staff/StaffPopupPanel.h"
#include "progression/staff/StaffRewardCollectPanel.h"
#include "progression/staff/StaffSpecificPanel.h"
#include "scenes/Features.h"
#include "scenes/hud/Counters.h"
#include "scenes/sounds/Sounds.h"
#include "scenes/theme/Badge.h"
#include "scenes/theme/Confetti.h"
#include "scenes/theme/Flash.h"
#include "scenes/theme/Screen.h"
#include "scenes/windows/shop/Tiles.h"
#include "scenes/windows/staff/StaffCard.h"
#include "shop/tiles/IAPContent.h"
#include "ui/hud/SmallNotification.h"
#include "ui/panels/UIController.h"

namespace velmora {
namespace {

namespace anchor = engine::anchor;

// Run by the template to furnish one card. The StaffCard is only a local helper; what lasts is the
// widgets under root and the references in the content.
void BuildRosterCard(Widget root) {
    auto& content = root.Add<StaffContent>();
    // The roster's own width, kWidth in StaffCard.cpp, which makes the scale 1. Change both
    // together.
    const StaffCard card(root, content, 310);
    // The whole card is the button, so a tap anywhere on it counts.
    content.btnUpgrade = root.AsButton();
    content.txtTitle = card.Name();
    content.objsLevelUp = {card.AddLevelUpMark()};
    content.objsLocked = {card.AddLock()};
}

void AddChestBanner(const Widget& parent, StaffPanel& panel) {
    const Widget banner = parent.Card("chestBanner", Tone::Gold).AsRow(16);
    banner.Icon("chest_royal", 150).Bob();
    const Widget words = banner.Column("words").Flex().Gap(0);
    words.Caption("heading", "txt_staff_chests").Left();
    words.Text("hint", "txt_staff_chests_hint", TextStyle::Small).Left().Tint(theme::kInk);

    const Widget button = banner.PrimaryButton("btnIAPChest", "txt_staff_chests_go");
    panel.btnIAPChest = button;
    panel.smallNotification = AddBadge(button, "smallNotification");

    // The banner's last child and as large as the banner, so when shown it lies over the words and
    // the button.
    const Widget lock = banner.Pill("locked").Fill().Hidden();
    lock.Icon("lock");
    panel.txtUnlockAtLv = lock.Value("txtUnlockAtLv");
    panel.objsLocked = {lock};
}

void AddRosterWindow(Screen& screen) {
    const Window window = screen.Window(
        "StaffPanel", {.title = "txt_staff_title", .layer = Layer::Base, .shape = Shape::Sheet, .prewarm = false});
    auto& panel = window.Add<StaffPanel>();
    panel.uiPanel = window.Panel();
    panel.objStaffGroup = window.Body();
    // The panel gets a recipe rather than cards: nothing is put into the two grids here.
    panel.objStaffContentPrefab = Widget::Template("StaffContent", BuildRosterCard);
    panel.targetToShowIAP = uids::kStaffPack;

    AddChestBanner(window.Body(), panel);
    const Widget list = window.Body().List("roster");
    // Three cards to a row, which take 3 * 310 = 930 before the gaps.
    const auto addCards = [&](std::string name) { return list.Grid(std::move(name), 3).Left().Pad({10, 4}); };
    panel.objsActiveStaff.push_back(list.Section("activeHeading", "txt_staff_hired"));
    panel.parentActiveStaff = addCards("parentActiveStaff");
    // Pushed only after parentActiveStaff is set, as the list would otherwise take an empty
    // reference. The heading and the grid of the hired staff then sit in one list and can be
    // switched together.
    panel.objsActiveStaff.push_back(panel.parentActiveStaff);
    panel.objsUndiscoveredStaff.push_back(list.Section("undiscoveredHeading", "txt_staff_undiscovered"));
    panel.parentUndiscoveredStaff = addCards("parentUndiscoveredStaff");
}

// Each call appends one entry to each of three lists, which keeps them in step: the first call's
// button has index 0 in all of them, the second's index 1. The same texts can so be written to
// both buttons in a loop.
Widget AddUpgradeButton(const Widget& parent, std::string name, Tone tone, StaffSpecificPanel& panel) {
    const Widget button = parent.Button(std::move(name), tone).Flex();
    panel.txtsUpgradeToLv.push_back(button.Caption("txtUpgradeToLv"));
    panel.imgsUpgradeCostCurrency.push_back(button.Icon("heart", 68));
    panel.txtsUpgradeCost.push_back(button.Caption("txtUpgradeCost"));
    return button;
}

void AddDetailWindow(Screen& screen) {
    const Window window = screen.Window("StaffSpecificPanel", {});
    auto& panel = window.Add<StaffSpecificPanel>();
    panel.uiPanel = window.Panel();
    // The member's name goes into the window's title, which frees the card's own name label for a
    // fixed term below.
    panel.txtName = window.Title();

    const Widget top = window.Body().Row("top").Gap(32);
    // A width of 400 gives a scale of 400 / 310, about 1.29, and a card about 568 high.
    const StaffCard card(top.Child("card"), panel, 400);
    card.Name().Get<engine::Label>().SetTerm("txt_staff_cards");
    panel.objsLocked = {card.AddLock()};
    const Widget about = top.Column("about").Flex().Gap(32);
    // Has to be given the same panel as the card: each rarity's list then holds the card's frame
    // and this chip.
    AddRarityChips(about, panel);
    panel.txtDescription = about.Value("txtDescription", TextStyle::Body);
    const Widget topLevel = about.Row("objMax");
    topLevel.Chip("chip", Tone::Gold).Caption("caption", "txt_staff_top_level").FontSize(44);
    panel.objMax = topLevel;

    window.Body().Section("skillHeading", "txt_staff_skill");
    const Widget skill = window.Body().Well("skill").AsRow().MinSize(0, 160);
    skill.Icon("bolt", 96);
    panel.txtBonusInfo = skill.Value("txtBonusInfo", TextStyle::Body).Left().Flex();

    const Widget buttons = window.Body().Row("objButtonGroup");
    panel.objButtonGroup = buttons;
    panel.btnInfo = buttons.IconButton("btnInfo", Tone::Blue, "info", theme::kButtonHeight);
    const Widget upgrade = AddUpgradeButton(buttons, "btnUpgrade", Tone::Green, panel);
    panel.btnUpgrade = upgrade;
    // The green button and the mark on the card's bar form one group, so that they come and go
    // together. The mark starts hidden, the button does not.
    panel.objsReadyToUpgrade = {upgrade, card.AddLevelUpMark()};
    const Widget notEnough = AddUpgradeButton(buttons, "btnUpgradeNotEnough", Tone::Grey, panel);
    panel.btnUpgradeNotEnough = notEnough;
    panel.objsNotEnough = {notEnough};
}

void BuildLevelLine(Widget root) {
    auto& line = root.AsCard().AsRow().Add<StaffInfomationContent>();
    // Each line is laid out by itself, so the fixed width is what makes the descriptions start at
    // the same place in all of them.
    line.txtLv = root.Chip("level", Tone::Teal).Width(210).Caption("txtLv").FontSize(42);
    line.txtDescription = root.Value("txtDescription", TextStyle::Body).FontSize(38).Left().Flex();
    const Widget box = root.Overlay("tickBox").Size(76, 76).Ground(theme::WellBox());
    // Only the green tile with the check is handed over as objTicked; without it the empty well
    // remains.
    const Widget tick = box.Overlay("objTicked").Fill().Ground(theme::ChipBox(Tone::Green));
    tick.Icon("check", 50);
    line.objTicked = tick;
}

void AddLevelsWindow(Screen& screen) {
    const Window window = screen.Window("StaffInformationPopupPanel", {.layer = Layer::Top, .shape = Shape::Sheet});
    auto& panel = window.Add<StaffInformationPopupPanel>();
    panel.uiPanel = window.Panel();
    panel.txtName = window.Title();
    panel.objStaffInformationContent = Widget::Template("StaffInfomationContent", BuildLevelLine);
    panel.contentParentTo = window.Body().List("contentParentTo");
}

void AddLevelUpWindow(Screen& screen) {
    const Window window = screen.Window("StaffPopupPanel", {.layer = Layer::Top, .shape = Shape::Stage});
    auto& panel = window.Add<StaffPopupPanel>();
    panel.uiPanel = window.Panel();
    panel.lerpTimer = 0.6f;
    panel.lerpCurve = engine::Curve::EaseOut();

    const Widget body = window.Body();
    // Repaints the child called "dim" that the window comes with, so this depends on the Stage
    // shape having one.
    window.Root().Find("dim").Ground(kCardBackdrop);
    body.Icon("rays", 1300).Anchor(anchor::kCenter, {0, 180}).Tint(theme::ShadesOf(Tone::Violet).light).Spin();
    body.Text("heading", "txt_staff_level_up", TextStyle::Big).Tint(theme::ShadesOf(Tone::Gold).light);
    const Widget stage = body.Overlay("stage");
    engine::Particles& confetti = AddConfetti(stage);
    // A width of 480 makes the card about 681 high, the largest of the three sizes used here.
    const StaffCard card(stage.Child("card"), panel, 480);
    panel.txtName = card.Name();
    panel.objsLocked = {card.AddLock()};
    panel.objsReadyToUpgrade = {card.AddLevelUpMark()};

    const Widget skills = body.Column("skills").Ground(theme::ButtonBox(Tone::Cream)).Pad({28, 24, 28, 40}).Gap(16);
    panel.txtBonusInfoBefore = skills.Value("txtBonusInfoBefore", TextStyle::Small).FontSize(38);
    // The views before and after share one place in an overlay. Its fixed height keeps the button
    // below from moving when one replaces the other.
    const Widget change = skills.Overlay("change").Height(190).Ground({.radius = 28, .fill = engine::Rgb(0x2B3A55)});
    panel.objBefore = change.Icon("upgrade", 110).Named("objBefore").Pulse();
    const Widget after = change.Row("objAfter").Fill().Pad({24, 8}).PopIn();
    after.Icon("upgrade", 96);
    panel.txtBonusInfoAfter = after.Value("txtBonusInfoAfter", TextStyle::Body).Tint(engine::kWhite).Flex();
    panel.objAfter = after;
    window.CloseWith(body.Row().PrimaryButton("closeButton", "txt_staff_continue").Width(480));

    panel.sceneEventTrigger = window.Add<SceneEventTrigger>();
    engine::Event<>& onSwitch = panel.sceneEventTrigger->events;
    // Sound, confetti and bump all hang on this one event, so they start together when it fires
    // and not when the window opens.
    AddSound(stage.Object(), Sound::Reward, onSwitch);
    // BumpOnShow is called once, here, and the handler keeps a reference to its result. Both
    // captured references name objects made for this window, not locals of this function, so they
    // outlast the call.
    onSwitch.Add(&confetti, [&confetti, &bump = BumpOnShow(card.Root(), 0.15f)] {
        // The player may have closed the window already.
        if (!confetti.IsActiveAndEnabled()) return;
        confetti.Play();
        bump.Show();
    });
}

// The hint's key is made from the heading's: "txt_staff_need_cards" also needs a text under
// "txt_staff_need_cards_hint". That is why the term is a std::string and not a view.
Widget AddShortage(const Widget& parent, std::string name, engine::Sprite icon, const std::string& term) {
    const Widget message = parent.Column(std::move(name)).Flex().Gap(8).Hidden();
    const Widget heading = message.Row().Left().Gap(theme::kSmallGap);
    heading.Icon(std::move(icon));
    heading.Text("heading", term, TextStyle::Heading);
    message.Text("hint", term + "_hint", TextStyle::Small).FontSize(38).Left();
    return message;
}

void AddCannotUpgradeWindow(Screen& screen) {
    const Window window = screen.Window("StaffCannotUpgradePanel",
                                        {.title = "txt_staff_cannot_title", .tone = Tone::Orange, .layer = Layer::Top});
    auto& panel = window.Add<StaffCannotUpgradePanel>();
    panel.uiPanel = window.Panel();

    const Widget top = window.Body().Row("top");
    panel.imgIcon = AddStaffPortrait(top, 240);
    // Both messages start hidden in the same row and both flex, so one shown alone gets all the
    // room beside the portrait.
    panel.objsNeedStaffCards = {AddShortage(top, "needCards", "card", "txt_staff_need_cards")};
    panel.objsNeedHearts = {AddShortage(top, "needHearts", "heart", "txt_staff_need_hearts")};
    panel.iapContent = AsBannerTile(window.Body().Child("iapContent"), Tone::Violet, false);
    panel.btnGoToIAP = window.Body().Button("btnGoToIAP", Tone::Green, "txt_staff_go_to_chests", "chest_royal");
}

void AddRewardWindow(Screen& screen) {
    const Window window = screen.Window("StaffRewardCollectPanel",
                                        {.title = "txt_staff_gift_title", .tone = Tone::Pink, .hasCloseButton = false});
    auto& panel = window.Add<StaffRewardCollectPanel>();
    panel.uiPanel = window.Panel();
    // The window's own close button is turned off above, and this cross is given to the panel
    // instead, next to the collect button at the foot.
    panel.xCollectButton = window.AddCross("xCollectButton");
    // Plays whenever the window is enabled, unlike the level-up window's sound, which waits for an
    // event.
    AddSound(window.Root().Object(), Sound::Reward).playOnEnable = true;

    const Widget giver = window.Body().Well("giver").AsRow();
    panel.imgIcon = AddStaffPortrait(giver, 200);
    const Widget words = giver.Column("words").Flex().Gap(0);
    panel.txtName = words.Value("txtName", TextStyle::Heading).Left();
    words.Text("hint", "txt_staff_gift_hint").Left();

    // Walks the panel's reward slots, one for each addView call. Nothing here makes the container
    // grow, so it must already hold at least five.
    auto view = panel.rewardsCollect.begin();
    const auto addView = [&](std::string name, engine::Sprite picture, float fontSize) {
        const Widget reward = window.Body().Column(std::move(name)).Pad({0, 24, 0, 0}).Hidden();
        *view++ = reward;
        reward.Showcase("picture", std::move(picture));
        return reward.Value("amount", TextStyle::Big).FontSize(fontSize);
    };
    panel.txtSoftCurrencyRewardCollect = addView("coins", IconOf(CurrencyType::soft), 100);
    panel.txtHardCurrencyRewardCollect = addView("gems", IconOf(CurrencyType::hard), 100);
    panel.txtHeartCurrencyRewardCollect = addView("hearts", IconOf(CurrencyType::heart), 100);
    // The two timers get a smaller font, 64 against the 100 of the plain amounts.
    panel.txtCashBoosterTimerCollect = addView("coinBooster", IconOf(CurrencyType::coinBooster), 64);
    panel.txtSpeedBoosterTimerCollect = addView("speedBooster", "emoji:🚀", 64);
    panel.continueCollectButton = window.Body().PrimaryButton("continueCollectButton", "txt_collect");
}

}  // namespace

// No builder takes anything from another, so one can be changed without touching the rest.
void AddStaffWindows(Screen& screen) {
    AddRosterWindow(screen);
    AddDetailWindow(screen);
    AddLevelsWindow(screen);
    AddLevelUpWindow(screen);
    AddCannotUpgradeWindow(screen);
    AddRewardWindow(screen);
}

}  // namespace velmora
