/*
 * Fills the empty root widget of a card with its picture, texts and buttons, and stores what it
 * creates in the fields of the component that it adds to that same root. Each builder makes the
 * root a row and adds the component first, because the helpers write straight into it, and then
 * adds the columns in order. Buttons that can look different ways are built once per look in one
 * shared place, and the looks are kept in separate fields so that one can be shown at a time. The
 * holding behaviour comes last, since it hooks into a button that must exist by then.
 */
#include "scenes/windows/upgrades/UpgradeCards.h"

#include "progression/upgrades/InvestButton.h"
#include "progression/upgrades/RapidUpgrade.h"
#include "progression/upgrades/UpgradeButton.h"
#include "scenes/theme/Flash.h"
#include "ui/panels/UIController.h"
#include "world/managers/Structure_Manager_Content.h"

namespace velmora {
namespace {

namespace anchor = engine::anchor;
using engine::Align;
using engine::Ref;

// The buy looks, their slot and the invest button share this size, so one can replace another
// without moving the layout. The manager button takes only the width.
constexpr float kActionWidth = 264;
constexpr float kActionHeight = 132;

Widget AsListCard(const Widget& root) {
    return root.AsCard().AsRow(18).Pad({16, 16, 16, 24});
}

Widget AddName(const Widget& column) {
    return column.Value("nameText", TextStyle::Heading).FontSize(46).Left();
}

// A button's face with what it does over what it costs. Returns the row for the currency and the price.
Widget AddPriceFace(const Widget& face, std::string_view term) {
    // The side padding of 16 on both sides leaves 264 - 32 = 232 for content, which is also the
    // limit set below for the caption and the price row, so long translations and large prices
    // stay inside the face.
    face.AsColumn(0).AlignX(Align::Center).Pad({16, 8, 16, 20}).Size(kActionWidth, kActionHeight);
    face.Caption("caption", term, TextStyle::Tag).FontSize(32).MaxSize(kActionWidth - 32);
    return face.Row("price").Gap(6).MaxSize(kActionWidth - 32);
}

// Runs twice per card, so the icon and cost lists end up with two entries each: index 0 belongs to
// the coloured look and index 1 to the grey one. Whoever sets a price has to write to both. Coin
// and gem are both created here, and the choice between them is left to the card.
Widget AddBuyButton(UpgradeButton& card, const Widget& slot, std::string name, Tone tone, std::string_view term) {
    const Widget button = slot.Button(std::move(name), tone);
    const Widget price = AddPriceFace(button, term);
    card.objsSoftCurrencyIcon.push_back(price.Icon("coin", 50));
    card.objsHardCurrencyIcon.push_back(price.Icon("gem", 50));
    card.upgradeCost.push_back(price.Caption("upgradeCost").FontSize(46));
    return button;
}

// Returns the slot that the two looks share.
Widget AddBuyButtons(UpgradeButton& card, const Widget& parent, Tone tone, std::string_view term) {
    const Widget slot = parent.Overlay("action").Size(kActionWidth, kActionHeight);
    const Widget can = AddBuyButton(card, slot, "upgradeButton", tone, term);
    const Widget cannot = AddBuyButton(card, slot, "upgradeButtonNotReady", Tone::Grey, term);
    // Each look fills two fields, one for its role as a button and one for its role as a display
    // to be shown or hidden. Both refer to the same widget.
    card.upgradeButton = can;
    card.canUpgradeDisplay = can;
    card.upgradeButtonNotReady = cannot;
    card.cannotUpgradeDisplay = cannot;
    return slot;
}

// Takes the place of a button once there is nothing more to buy.
Widget AddDoneChip(const Widget& slot, std::string name, std::string_view term = "txt_upgrade_max") {
    // Starts hidden, because it shares its slot with the buttons and would otherwise cover them
    // until the card picks a look.
    const Widget chip = slot.Chip(std::move(name), Tone::Teal).Height(96).Hidden();
    chip.Icon("star", 56);
    chip.Caption("caption", term);
    return chip;
}

void BuyByHolding(UpgradeButton& card) {
    card.isRapidTap = true;
    // The helper component sits on the card's own object, and the press, release and exit handlers
    // are bound to it. The button's field must be filled before this runs, so AddBuyButtons has to
    // come first.
    auto& rapid = card.GetObject().Add<RapidUpgrade>();
    rapid.upgradeButton = card;
    rapid.btnUpgrade = card.upgradeButton;
    card.upgradeButton->onPress.Add(&rapid, &RapidUpgrade::OnPointerDown);
    card.upgradeButton->onRelease.Add(&rapid, &RapidUpgrade::OnPointerUp);
    // Scrolling the list from the button buys nothing.
    card.upgradeButton->onExit.Add(&rapid, &RapidUpgrade::Cancel);
}

// One of a structure's numbers, and in green what the next level does to it.
Widget AddStat(UpgradeButton& card, const Widget& row, const std::string& name, engine::Sprite icon,
               Ref<engine::Label>& value, Ref<engine::Label>& addition, float size = 32) {
    // The name is a prefix for the widgets: "queue" gives queueGroup, queueText and
    // queueTextAddition. The sizes follow the number's size, so the default of 32 gives an icon of
    // 40 and an addition of 27.2.
    const Widget stat = row.Row(name + "Group").Gap(5);
    stat.Icon(std::move(icon), size * 1.25f);
    value = stat.Value(name + "Text", TextStyle::Heading).FontSize(size);
    addition = stat.Value(name + "TextAddition", TextStyle::Heading).FontSize(size * 0.85f).Tint(theme::kGood);
    // One effect per stat, in the order of the AddStat calls: price, duration, capacity, queue,
    // unload. Adding a stat in the middle shifts the indices after it.
    card.bonusFlashEffects.emplace_back(BumpOnShow(stat));
    return stat;
}

void AddStats(UpgradeButton& card, const Widget& column) {
    const Widget income = column.Row("income").Left();
    // The larger size marks the income as the main number. The gap of 10 replaces the 5 that
    // AddStat set, which is why AddStat returns its row.
    AddStat(card, income, "ticketPrice", "coin", card.ticketPriceText, card.ticketPriceTextAddition, 40).Gap(10);

    const Widget stats = column.Row("stats").Left().Gap(16);
    AddStat(card, stats, "duration", "Duration", card.durationText, card.durationTextAddition);
    AddStat(card, stats, "capacity", "Capacity", card.capacityText, card.capacityTextAddition);
    // Only the queue and unload stats keep their whole group, so these two can be switched as a
    // unit, icon included. The others are reached through their labels alone.
    card.queueGroup = AddStat(card, stats, "queue", "QueueCount", card.queueText, card.queueTextAddition);
    card.unloadGroup = AddStat(card, stats, "unload", "UnloadFrequency", card.unloadText, card.unloadTextAddition);
}

// The way to the next milestone, and what waits there.
void AddMilestone(UpgradeButton& card, const Widget& column) {
    const Widget row = column.Row("milestone").Gap(10).Height(60);
    // What Bar returns goes into the slider field, while the stretching and the label go to its
    // parent. That ties the label to the right edge of the whole bar, 16 inside it, however full
    // the bar is.
    const Widget fill = row.Bar("expGainSlider", Tone::Blue, 42);
    card.objMilestone = row;
    card.expGainSlider = fill;
    card.rewardAtLevelText =
        fill.Parent().Flex().Value("rewardAtLevelText", TextStyle::Tag).FontSize(28).Anchor(anchor::kRight, {-16, 1});

    const Widget reward = row.Row("objRewardAtLevel").Gap(4);
    card.objRewardAtLevel = reward;
    card.rewardText = reward.Value("rewardText", TextStyle::Tag).FontSize(38).Tint(theme::ShadesOf(Tone::Gold).light);
    // Both icons start without a sprite, since the reward depends on the structure. Named gives
    // them a name of their own, because an empty icon has nothing to be called after.
    card.imgTargetLevelReward = reward.Icon({}, 52).Named("imgTargetLevelReward");
    card.rewardTargetIcon = reward.Icon({}, 60).Named("rewardTargetIcon");
    card.targetRewardGroupAnim = BumpOnShow(reward, 0.4f);
}

void AddManagerButton(UpgradeButton& card, const Widget& parent) {
    // The overlay is the one thing that takes the press. The hired and not hired looks lie inside
    // it and each brings its own ground, so changing the look leaves the button's handlers alone.
    const Widget button = parent.Overlay("btnUpgradeManager").Size(kActionWidth, 110).Pad({0, 8}).AsButton();
    const auto addLook = [&](std::string name, Tone tone, engine::Sprite icon, std::string_view term) {
        const Widget look = button.Row(std::move(name)).Ground(theme::ButtonBox(tone)).Gap(8).Pad({16, 4, 18, 16});
        look.Icon(std::move(icon), 52);
        look.Text("caption", term, TextStyle::Heading).FontSize(32);
        return look;
    };
    auto& manager = card.GetObject().Add<Structure_Manager_Content>();
    manager.upgradeButton = card;
    manager.btnUpgradeManager = button;
    manager.objNotHired = addLook("objNotHired", Tone::Cream, "emoji:🎩", "txt_upgrade_hire");
    manager.objHired = addLook("objHired", Tone::Cream, "emoji:✅", "txt_upgrade_hired").Ground(theme::WellBox());
}

}  // namespace

Widget AddStructureTile(const Widget& parent, std::string name, float size) {
    // The picture is 14 smaller than its tile, so a tile of 200 holds a picture of 186 and the sky
    // shows around it.
    const Widget tile = parent.Overlay("tile").Size(size, size).Ground(theme::SkyBox());
    return tile.Icon({}, size - 14).Named(std::move(name));
}

void BuildUpgradeCard(Widget root) {
    auto& card = AsListCard(root).Add<UpgradeButton>();

    const Widget picture = AddStructureTile(root, "structuresImage", 200);
    card.structuresImage = picture;
    // The tile grows from 200 to 228 and the extra 28 become bottom padding, so the picture keeps
    // its 200 square and the level chip gets a strip of its own below.
    const Widget level = picture.Parent().Height(228).Pad({0, 0, 0, 28}).Chip("level", Tone::Blue);
    card.levelTextShort = level.Anchor(anchor::kBottom, {0, -6}).Caption("levelTextShort", {}, TextStyle::Tag);

    const Widget details = root.Column("details").Flex().Gap(6);
    card.nameText = AddName(details);
    AddStats(card, details);
    AddMilestone(card, details);

    const Widget actions = root.Column("actions").Gap(4);
    AddManagerButton(card, actions);
    // The slot is kept so that both done chips land exactly where the buy looks are.
    const Widget slot = AddBuyButtons(card, actions, Tone::Gold, "txt_upgrade_buy");
    card.maxUpgradeDisplay = AddDoneChip(slot, "maxUpgradeDisplay");
    card.bridgeUnlockedDisplay = AddDoneChip(slot, "bridgeUnlockedDisplay", "txt_upgrade_bridge_open");
    BuyByHolding(card);
}

void BuildFirstBuildCard(Widget root) {
    auto& card = AsListCard(root).Add<UpgradeButton>();

    const Widget picture = AddStructureTile(root, "structuresImage", 200);
    card.structuresImage = picture;
    // The star and, further down, the offer button go into the same list, so everything that marks
    // a special card can be switched together.
    card.objsSpecial.push_back(picture.Parent().Icon("star", 72).Anchor(anchor::kTopLeft, {-14, 14}).Tilt(12));

    const Widget details = root.Column("details").Flex().Gap(6);
    card.nameText = AddName(details);
    card.rewardText = details.Value("rewardText", TextStyle::Small).FontSize(32).Left();
    // The lock and the requirement text share this row, so hiding the row removes both.
    const Widget gate = details.Row("noRequirementDisplay").Left().Gap(8);
    gate.Icon("lock", 44);
    card.noRequirementDisplay = gate;
    card.requirementText =
        gate.Text("requirementText", "txt_upgrade_needs", TextStyle::Heading).FontSize(32).Tint(theme::kBad);

    // The offer button is a third child of the slot that AddBuyButtons returns, so it takes the
    // place of the two buy looks. This card has no manager button, so the slot hangs directly on
    // the root without an actions column.
    const Widget repair = AddBuyButtons(card, root, Tone::Green, "txt_upgrade_build")
                              .Button("btnRepair", Tone::Violet, "txt_upgrade_offer");
    card.btnRepair = repair;
    card.objsSpecial.push_back(repair);
}

void BuildInvestmentCard(Widget root) {
    auto& card = AsListCard(root).Add<InvestButton>();

    const Widget picture = AddStructureTile(root, "picture", 180);
    card.icon = picture;
    const Widget medal = picture.Parent().Overlay("type").Size(84, 84).Anchor(anchor::kBottomRight, {12, -10});
    medal.Ground(theme::ChipBox(Tone::Cream));
    // The three icons lie on top of each other on the medal, and the list fixes their indices: 0
    // for the coin, 1 for capacity, 2 for the queue. Reordering the names changes which icon an
    // index picks.
    for (const char* icon : {"coin", "Capacity", "QueueCount"}) card.typeIcons.push_back(medal.Icon(icon, 58));

    const Widget details = root.Column("details").Flex().Gap(4).Pad({8, 0, 0, 0});
    card.nameText = AddName(details);
    card.descText = details.Value("descText", TextStyle::Body).FontSize(36).Left().Tint(theme::kGood);

    // Unlike the buy buttons above, this is a single button with three looks inside it, so one
    // press handler serves them all.
    const Widget button = root.Overlay("purcahseButton").Size(kActionWidth, kActionHeight).AsButton();
    card.purcahseButton = button;
    const auto addLook = [&](std::string name, Tone tone) {
        const Widget look = button.Child(std::move(name)).Ground(theme::ButtonBox(tone));
        const Widget price = AddPriceFace(look, "txt_upgrade_invest");
        price.Icon("coin", 50);
        // One label per look, in the order of the calls below: enough first, not enough second.
        // Both need the same price.
        card.priceTexts.push_back(price.Caption("priceText").FontSize(46));
        return look;
    };
    card.enoughButton = addLook("enoughButton", Tone::Gold);
    card.notEnoughButton = addLook("notEnoughButton", Tone::Grey);
    card.maxButton = AddDoneChip(button, "maxButton");
}

}  // namespace velmora
