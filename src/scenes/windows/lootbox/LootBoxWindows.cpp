/*
 * Builds the two loot box windows: one that shows what a box holds and offers ways to open it, and
 * one that reveals the prizes. The reveal window has two pages, both hidden at first: a prize at a
 * time, then a summary of the lot. The builders create widgets and store them in the fields of
 * LootBoxPanel or LootBoxInfoPanel, which work on them later. Widgets that move are also given to
 * LootBoxShow or LootBoxSummaryShow, so one widget may serve two components. The card, price and
 * cooldown builders are shared.
 */
#include "core/support/SceneEventTrigger.h"
#include "platform/render/Particles.h"
#include "rewards/lootbox/LevelUpRewardSlot.h"
#include "rewards/lootbox/LootBoxContent.h"
#include "rewards/lootbox/LootBoxInfoPanel.h"
#include "rewards/lootbox/LootBoxPanel.h"
#include "scenes/Features.h"
#include "scenes/hud/Counters.h"
#include "scenes/sounds/Sounds.h"
#include "scenes/theme/Confetti.h"
#include "scenes/theme/Screen.h"
#include "scenes/windows/lootbox/LootBoxShow.h"
#include "scenes/windows/staff/StaffCard.h"

namespace velmora {
namespace {

namespace anchor = engine::anchor;

constexpr float kRevealCardWidth = 520;
constexpr float kSummaryCardWidth = 310;
// Both heights are measured from the centre of the page. The distance between them, 750, is how
// far a prize rises out of the box.
constexpr float kPrizeY = 230;
constexpr float kOpenBoxY = -520;

void AddRays(const Widget& parent, float size, float y) {
    const engine::Color glow = theme::ShadesOf(Tone::Violet).light;
    parent.Icon("rays", size).Named("rays").Anchor(anchor::kCenter, {0, y}).Tint(glow).Spin();
}

// Returns the label for the number of cards won.
Widget AsLootCard(const Widget& root, float width) {
    // The component sits on the card's root, so a caller that holds only the card widget can fetch
    // it from there.
    auto& content = root.Add<LootBoxContent>();
    const StaffCard card(root, content, width);
    content.txtTitle = card.Name();
    content.objsLevelUp = {card.AddLevelUpMark()};
    content.lerpTimer = 1;
    content.lerpCurve = engine::Curve::EaseIn();

    // AddSticker returns the widget inside the sticker, so Parent() is needed to place, tilt and
    // switch the sticker as a whole.
    const Widget isNew = card.AddSticker(root, "objNewStaff", Tone::Red, "txt_loot_box_new").Parent();
    // Offsets go through card.Scaled, because the same code lays out the 520 wide reveal card and
    // the 310 wide summary card.
    content.objNewStaff = isNew.Anchor(anchor::kTop, {card.Scaled(10), card.Scaled(24)}).Tilt(4).Pulse();
    const Widget isBonus = card.AddSticker(card.Picture(), "objBonusStaff", Tone::Pink, "txt_loot_box_bonus").Parent();
    content.objBonusStaff = isBonus.Anchor(anchor::kBottomLeft, {-card.Scaled(8), 0}).Tilt(5);
    const Widget amount = card.AddSticker(card.Picture(), "amount", Tone::Green).FontSize(card.Scaled(44));
    amount.Parent().Anchor(anchor::kBottomRight, {card.Scaled(8), -card.Scaled(4)});
    // The label is returned rather than stored, because the callers keep it in different fields:
    // txtAmount on the reveal page and txtAmountMini in the summary.
    return amount;
}

// Every size is a fraction of the width, so the card keeps its proportions on both pages. At 520
// it is about 738 high with a picture of 416; at 310 it is about 440 with a picture of 248.
LevelUpRewardSlot& AsHeartCard(const Widget& root, float width) {
    auto& slot = root.AsCard(Tone::Pink).Size(width, width * 1.42f).Gap(0).Add<LevelUpRewardSlot>();
    const Widget picture = root.Overlay("picture").Height(width * 0.8f);
    picture.Icon("rays", width * 0.9f).Anchor(anchor::kCenter).Spin();
    slot.icon = picture.Icon("heart", width * 0.6f).Pulse();
    const Widget amount = root.Row("amount").Gap(0);
    amount.Caption("plus").FontSize(width * 0.24f).Get<engine::Label>().SetText("+");
    slot.amountText = amount.Caption("amountText").FontSize(width * 0.24f);
    // The whole row is handed over, so that the plus sign is switched together with the number.
    slot.amountGameObject = amount;
    slot.nameText = root.Caption("nameText").FontSize(width * 0.12f);
    return slot;
}

void AddShutStage(const Widget& page, LootBoxPanel& panel, LootBoxShow& show) {
    const Widget stage = page.Child("shut").Fill().PopIn();
    show.shutStage = stage;
    AddRays(stage, 1100, 60);
    // The box has no sprite yet. The panel holds this widget as the picture of the current box,
    // while the show turns and stretches the same widget during the shake.
    const Widget box = stage.Icon({}, 620).Named("imgCurrentLootBoxClose").Anchor(anchor::kCenter, {0, 80}).Bob();
    panel.imgCurrentLootBoxClose = box;
    show.shutBox = box;
    stage.Text("hint", "txt_loot_box_tap_to_open", TextStyle::Title).Anchor(anchor::kCenter, {0, -480}).Pulse();
}

void AddOpenStage(const Widget& page, LootBoxPanel& panel, LootBoxShow& show) {
    // Hidden until LootBoxShow::Open swaps the stages. Advance reads this object's active state to
    // tell whether the box has burst.
    const Widget stage = page.Child("open").Fill().Hidden();
    show.openStage = stage;
    AddRays(stage, 1300, kPrizeY);
    const Widget box = stage.Icon({}, 400).Named("imgCurrentLootBoxOpen").Anchor(anchor::kCenter, {0, kOpenBoxY});
    panel.imgCurrentLootBoxOpen = box;
    show.openBox = box;
    show.sparkle = AddConfetti(stage.Child("sparkle").Anchor(anchor::kCenter, {0, kPrizeY}), 24);

    const Widget left = stage.Chip("remaining", Tone::Red).Anchor(anchor::kCenter, {210, kOpenBoxY - 110});
    left.Icon("card", 60);
    panel.txtTotalCardsInLootBox = left.Caption("txtTotalCardsInLootBox");
    // The chip as a whole goes into the list, so that the card icon and the count are switched as
    // one.
    panel.objsItemsRemaining = {left};
    stage.Text("hint", "txt_loot_box_tap_to_continue", TextStyle::Amount).Anchor(anchor::kCenter, {0, -800}).Pulse();

    // The card and the heart reward share this parent, and both start hidden. The show moves only
    // the parent, so a throw works the same whichever of them the panel turns on.
    const Widget prize = stage.Child("prize").Anchor(anchor::kCenter, {0, kPrizeY});
    show.prize = prize;
    // 230 - (-520) = 750. ThrowPrize starts the prize this far below its resting place, which is
    // the point where the open box is anchored.
    show.prizeRise = kPrizeY - kOpenBoxY;
    const Widget card = prize.Child("lootBoxContent").Hidden();
    const Widget amount = AsLootCard(card, kRevealCardWidth);
    // This has to follow AsLootCard, which adds the LootBoxContent to the card, and has to come
    // before the next two statements, which reach the content through this field.
    panel.lootBoxContent = card;
    panel.lootBoxContent->txtAmount = amount;
    AddRarityChips(card.Row("below").Anchor(anchor::kBottom, {0, -96}), *panel.lootBoxContent);
    panel.objHeartReward = AsHeartCard(prize.Child("objHeartReward").Hidden(), kRevealCardWidth);
}

void AddRevealPage(const Window& window, LootBoxPanel& panel) {
    const Widget page = window.Root().Child("objRepeat").Fill().Hidden();
    panel.objRepeat = page;
    auto& show = page.Add<LootBoxShow>();
    // Nothing in the scenery takes touches, so that a tap anywhere on the page is left to the
    // button that covers it.
    const Widget scenery = page.Child("scenery").Fill().Untouchable();
    AddShutStage(scenery, panel, show);
    AddOpenStage(scenery, panel, show);
    // The burst, the flash and the sounds belong to the scenery and not to a stage. Open switches
    // the shut stage off and the open one on, and what hung from the shut stage would vanish with
    // it.
    show.burst = AddConfetti(scenery, 70);
    show.flash = scenery.Child("flash").Fill().Ground({}).Add<engine::Group>();

    show.rattleSound = AddSound(scenery.Object(), Sound::Rattle);
    show.burstSound = AddSound(scenery.Object(), Sound::Fireworks);
    show.fanfareSound = AddSound(scenery.Object(), Sound::Reward);
    show.flipSound = AddSound(scenery.Object(), Sound::Flip);

    // A button over the full page with a clear ground, so that the player can tap anywhere without
    // seeing a button.
    panel.btnSkipCurrentLootBox =
        page.Child("btnSkipCurrentLootBox").Fill().Ground({.fill = engine::kClear}).Add<engine::Button>();
    // The panel is not given the show. It gets this trigger, and whenever the trigger's events
    // fire, Advance moves the show on by one step.
    panel.sceneEventTrigger = window.Add<SceneEventTrigger>();
    panel.sceneEventTrigger->events.Add(&show, &LootBoxShow::Advance);
}

// A price in gems or money after the button's caption.
void AddPrice(const Widget& parent, std::vector<engine::Ref<engine::Object>>& gemIcons,
              std::vector<engine::Ref<engine::Label>>& prices) {
    // Each call adds one icon and one label, so the two lists stay in step and an index means the
    // same price in both.
    gemIcons.push_back(parent.Icon(IconOf(CurrencyType::hard), 68));
    prices.push_back(parent.Caption("price"));
}

// Returns the label for the opens that are left.
Widget AddOpensLeft(const Widget& videoButton) {
    return videoButton.Pill("opensLeft").Value("amount", TextStyle::Tag).FontSize(42);
}

// Returns the label for the time left.
Widget AddCooldown(const Widget& parent, std::string name) {
    const Widget wait = parent.Pill(std::move(name)).Height(theme::kButtonHeight).Ground(theme::ChipBox(Tone::Grey));
    wait.Icon("clock", 68);
    wait.Caption("caption", "txt_loot_box_next_in").FontSize(42);
    // Callers get the label for the text and reach the pill around it through Parent(), so the
    // label must stay a direct child of the pill.
    return wait.Caption("txtWatchAdsCooldown").FontSize(42);
}

void AddOpenAgainOffers(const Widget& parent, LootBoxPanel& panel) {
    // One button under both looks: with too few gems it leads to the shop's offer of more.
    const Widget buy = parent.Overlay("btnBuyAgain").AsButton();
    panel.btnBuyAgain = buy;
    const auto addLook = [&](std::string name, Tone tone) {
        const Widget look = buy.Row(std::move(name)).Ground(theme::ButtonBox(tone)).Height(theme::kButtonHeight);
        look.Gap(14).Pad({30, 8, 30, 20}).Caption("caption", "txt_loot_box_again");
        AddPrice(look, panel.imgsCurrencyIcon, panel.txtsCost);
        return look;
    };
    // The order of these two calls sets the order in the price lists: index 0 is the look for
    // enough gems, index 1 the grey one.
    panel.objBuyAgainEnough = addLook("objBuyAgainEnough", Tone::Violet);
    panel.objBuyAgainNotEnough = addLook("objBuyAgainNotEnough", Tone::Grey);

    const Widget watch = parent.VideoButton("btnWatchAdsAgain", "txt_loot_box_again");
    // One widget fills both fields: the control to be pressed and the object to be shown or
    // hidden.
    panel.btnWatchAdsAgain = watch;
    panel.objBuyAgainWatchAdsEnough = watch;
    panel.txtCurrentIAPAmount = AddOpensLeft(watch);
    const Widget timeLeft = AddCooldown(parent, "objBuyAgainWatchAdsCooldown");
    panel.txtWatchAdsCooldown = timeLeft;
    panel.objBuyAgainWatchAdsCooldown = timeLeft.Parent();
}

void AddSummaryPage(const Window& window, LootBoxPanel& panel) {
    const Widget page = window.Root().Column("objFinalize").Anchor(anchor::kCenter).Width(1000).Gap(48).Hidden();
    panel.objFinalize = page;
    auto& show = page.Add<LootBoxSummaryShow>();
    // Deal sets blocksInput on this group, which covers the entire page, buttons included.
    show.page = page.Add<engine::Group>();

    AddRays(page, 1400, 100);
    page.Text("heading", "txt_loot_box_summary", TextStyle::Big).Tint(theme::ShadesOf(Tone::Gold).light);
    const Widget firstRow = page.Row("firstRow");
    const Widget secondRow = page.Row("secondRow");
    panel.secondRow = secondRow;
    // The first row is named three times to get three cards; the fourth card shares the second row
    // with the hearts. The position in this list is also the card's index in
    // lootBoxContentsFinalize.
    for (const Widget& row : {firstRow, firstRow, firstRow, secondRow}) {
        // The pieces gathered so far supply the number, giving card0 to card3.
        const Widget card = row.Child(fmt::format("card{}", show.pieces.size()));
        const Widget amount = AsLootCard(card, kSummaryCardWidth);
        panel.lootBoxContentsFinalize.emplace_back(card.Get<LootBoxContent>())->txtAmountMini = amount;
        show.pieces.push_back(card);
    }
    const Widget hearts = secondRow.Child("objHeartRewardFinalize");
    panel.objHeartRewardFinalize = AsHeartCard(hearts, kSummaryCardWidth);
    // Pieces grow in by their order in this list: the four cards, then the hearts, then the
    // buttons.
    show.pieces.push_back(hearts);

    const Widget buttons = page.Column("buttons").Width(720);
    panel.btnCollect = buttons.PrimaryButton("btnCollect", "txt_collect");
    // An overlay puts the buy button, the video button and the cooldown in the same place.
    AddOpenAgainOffers(buttons.Overlay("again"), panel);
    show.pieces.push_back(buttons);
}

// It is a free window: a paid box must not be closed or covered by anything that opens meanwhile.
void AddRevealWindow(Screen& screen) {
    // The sorting order is one above that of the toasts, which keeps them from being drawn over
    // the reveal.
    const Window window = screen.Window(
        "LootBoxPanel",
        {.layer = Layer::Free, .shape = Shape::Bare, .forceToTap = true, .sortingOrder = order::kToasts + 1});
    auto& panel = window.Add<LootBoxPanel>();
    panel.uiPanel = window.Panel();
    window.Body().Ground(kCardBackdrop);
    AddRevealPage(window, panel);
    AddSummaryPage(window, panel);
    FlyRewardsFrom(screen, LootBoxPanel::onRewardSendPosition);
}

// Returns the label for the figure.
Widget AddContentsTile(const Widget& parent, std::string name, engine::Sprite icon, std::string_view term) {
    const Widget tile = parent.Card(std::move(name)).Flex().Gap(0);
    const Widget figure = tile.Row("figure").Gap(theme::kSmallGap);
    figure.Icon(std::move(icon), 88);
    tile.Text("caption", term, TextStyle::Small).Wrap(false);
    return figure.Value("amount", TextStyle::Heading).FontSize(60);
}

void AddContents(const Widget& body, LootBoxInfoPanel& panel) {
    const Widget totals = body.Row("totals");
    panel.txtTotalMinEXPAmount = AddContentsTile(totals, "objTotalMinEXP", "card", "txt_loot_box_min_cards");
    // AddContentsTile returns only the figure's label, so the tile itself is looked up by name.
    // The name here must match the one passed in the line above.
    panel.objTotalMinEXP = totals.Find("objTotalMinEXP");
    panel.txtTotalHeartAmount = AddContentsTile(totals, "objTotalHeart", "heart", "txt_loot_box_hearts");
    panel.objTotalHeart = totals.Find("objTotalHeart");

    body.Section("guaranteed", "txt_loot_box_guaranteed");
    const Widget rarities = body.Row("rarities");
    // The two outputs are generic because a panel field may hold an object or a label; the
    // assignment converts the widget to what the field needs.
    const auto addRarity = [&](const RarityLook& look, auto& line, auto& amount) {
        const Widget card = rarities.Card(std::string(look.name), look.tone).Width(250).Gap(4);
        const Widget stars = card.Row("stars").Gap(0);
        for (int star = 0; star < look.stars; ++star) stars.Icon("star", 56);
        amount = card.Caption("amount", {}, TextStyle::Title);
        card.Caption("caption", look.term, TextStyle::Tag).FontSize(40);
        line = card;
    };
    // The fields are matched to the looks by position alone. Reordering kRarityLooks would put
    // amounts under the wrong stars and captions.
    addRarity(kRarityLooks[0], panel.objMinEXPCommon, panel.txtMinEXPCommonAmount);
    addRarity(kRarityLooks[1], panel.objMinEXPRare, panel.txtMinEXPRareAmount);
    addRarity(kRarityLooks[2], panel.objMinEXPEpic, panel.txtMinEXPEpicAmount);
}

void AddInfoWindow(Screen& screen) {
    const Window window = screen.Window("LootBoxInfoPanel", {.tone = Tone::Violet});
    auto& panel = window.Add<LootBoxInfoPanel>();
    panel.uiPanel = window.Panel();
    panel.txtName = window.Title();
    panel.imgIcon = window.Body().Showcase("imgIcon", {}, 300).Bob();
    AddContents(window.Body(), panel);

    window.Body().Pad({48, 100, 48, 12});
    const Widget buttons = window.Foot().Column("objButtonGroup");
    panel.objButtonGroup = buttons;
    // Unlike the offer on the summary page, these are two separate buttons. Each fills an object
    // field and a control field from the same widget.
    const auto addBuy = [&](std::string name, Tone tone, auto& object, auto& control) {
        const Widget button = buttons.Button(std::move(name), tone, "txt_loot_box_open");
        AddPrice(button, panel.objsCurrencyIcon, panel.txtsPrice);
        object = button;
        control = button;
    };
    // The affordable button comes first, so its icon and price are at index 0 of the lists and
    // those of the grey button at index 1.
    addBuy("btnBuy", Tone::Violet, panel.objBuy, panel.btnBuy);
    addBuy("btnBuyNotEnough", Tone::Grey, panel.objBuyNotEnough, panel.btnBuyNotEnough);

    const Widget watch = buttons.VideoButton("btnWatchAds", "txt_loot_box_open");
    panel.objWatchAds = watch;
    panel.btnWatchAds = watch;
    panel.txtWatchAdsAmount = AddOpensLeft(watch);
    const Widget timeLeft = AddCooldown(buttons, "objWatchAdsCooldown");
    panel.txtWatchAdsCooldown = timeLeft;
    panel.objWatchAdsCooldown = timeLeft.Parent();
}

}  // namespace

void AddLootBoxWindows(Screen& screen) {
    AddInfoWindow(screen);
    AddRevealWindow(screen);
}

}  // namespace velmora
