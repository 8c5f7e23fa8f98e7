/*
 * Builds the coin booster window: a summary of the multiplier now at work, then a scrolling list
 * with one card per coin booster. The cards are made once from the design data, each with its own
 * CoinBoosterContent, and the panel keeps them in list order. A card's button carries a stack of
 * faces, one for each state a booster can be in, which the card's component holds references to.
 * Turning the window on and off calls the panel's OnShow and OnHide.
 */
#include "core/Data.h"
#include "core/design/Database.h"
#include "platform/ui/ScrollList.h"
#include "rewards/boosters/Boosters.h"
#include "rewards/boosters/CoinBoosterContent.h"
#include "rewards/boosters/CoinBoosterPanel.h"
#include "scenes/Features.h"
#include "scenes/sounds/Sounds.h"
#include "scenes/theme/Badge.h"
#include "scenes/theme/Screen.h"
#include "ui/hud/SmallNotification.h"

namespace velmora {
namespace {

// The tutorial points at the free booster's button from its left: room for its arrow, clear of the words.
constexpr float kRoomForTheGuidesArrow = 110;

// The free booster, then those that can be bought, then the rest.
Rows<BoosterContentData> ListedBoosters() {
    // A copy, so that the erasing and reordering below leave the design data as it was.
    Rows<BoosterContentData> rows = Design().data.boosterData.data;
    std::erase_if(
        rows, [](const auto& row) { return row->data.Booster_Type != BoosterContentData::Data::BoosterType::Coin; });
    // This makes two groups in one pass and keeps the data's order within each. With rows A, free,
    // B, C, where just B is in the shop, the result is free, B, A, C. The free booster therefore
    // leads as long as the data lists it before those in the shop.
    std::ranges::stable_partition(rows, [](const auto& row) {
        return row->uniqueID == boosters::kFree || Design().IsBoosterAreInIAPShop(row->uniqueID);
    });
    return rows;
}

// One of the looks that a card's button can have.
Widget AddFace(const Widget& button, std::string name, Tone tone, std::string_view term, engine::Sprite icon = {}) {
    // A face fills the whole button and starts hidden; a new state needs a face of its own and a
    // reference in the card to show it by.
    const Widget face = button.Row(std::move(name)).Fill().Ground(theme::ButtonBox(tone)).Gap(12).Pad({18, 6, 18, 20});
    if (icon) face.Icon(std::move(icon), 60);
    face.Caption("caption", term);
    return face.Hidden();
}

// Like AddFace, but with a line for the state above a running time. The time's label is appended
// to the card's timerTexts, so the order of the calls is the order in that list.
Widget AddTimerFace(const Widget& button, std::string name, Tone tone, std::string_view term,
                    CoinBoosterContent& card) {
    const Widget face = button.Column(std::move(name)).Fill().Ground(theme::CardBox(tone)).Gap(0).Pad({14, 4, 14, 14});
    face.Caption("state", term, TextStyle::Tag);
    card.timerTexts.push_back(face.Caption("timerText").FontSize(44));
    return face.Hidden();
}

// The faces share one space, so what is added later is drawn over what came before. That is why
// the order of these calls matters.
void AddButton(const Widget& row, CoinBoosterContent& card) {
    const Widget button = row.Child("shopButton").Size(280, theme::kButtonHeight).AsButton();
    card.shopButton = button;

    // Underneath the others, for a booster that is only ever a reward.
    card.unavailableObjs = {
        AddFace(button, "unavailable", Tone::Grey, "txt_panel_coin_booster_content_reward", "lock")};
    // Groups the three faces of a booster that can be had now. The group itself isn't hidden but
    // its faces are, so one of them has to be turned on before anything of it is seen.
    const Widget available = button.Child("stateAvailableObj").Fill();
    card.stateAvailableObj = available;
    card.freeObj = AddFace(available, "freeObj", Tone::Blue, "txt_reward_free", "video");
    card.reallyFreeObj = AddFace(available, "reallyFreeObj", Tone::Green, "txt_reward_free");
    card.shopObj = AddFace(available, "shopObj", Tone::Violet, "txt_panel_coin_booster_content_shop", "gem");
    card.timerActiveObj =
        AddTimerFace(button, "timerActiveObj", Tone::Green, "txt_panel_coin_booster_content_active", card);
    card.timerCooldownObj =
        AddTimerFace(button, "timerCooldownObj", Tone::Grey, "txt_panel_coin_booster_content_cooldown", card);
    // Added last, so that no face covers it.
    card.smallNotification = AddBadge(button, "smallNotification");
}

// The row owns the component, and the reference returned is good for as long as the row lives. The
// card shares the booster's data with the design tables rather than copying it.
CoinBoosterContent& AddCard(const Widget& list, const std::shared_ptr<BoosterContentData>& booster) {
    const Widget row = list.Card(booster->uniqueID).AsRow(20);
    auto& card = row.Add<CoinBoosterContent>();
    card.data = booster;

    const Widget picture = row.Well("picture").AsOverlay().Pad(0).Size(150, 150);
    // Made before the icon so that the rays turn behind it, and hidden until the booster is
    // active.
    card.stateActiveObj =
        picture.Icon("rays", 200).Anchor(engine::anchor::kCenter).Tint(engine::Rgb(0xFFB61E)).Spin().Hidden();
    picture.Icon(booster->icon, 104).Anchor(engine::anchor::kTop, {0, -12});
    card.multiplierText = picture.Chip("multiplier", Tone::Orange)
                              .Pad({18, 0})
                              .Anchor(engine::anchor::kBottom, {0, -10})
                              .Caption("multiplierText")
                              .FontSize(42);

    const Widget words = row.Column("words").Flex().Gap(2);
    if (booster->uniqueID == boosters::kFree) words.Pad({0, 0, kRoomForTheGuidesArrow, 0});
    // The name's term is made from the id: a booster with the id "X" needs a text "X_NAME".
    words.Text("name", booster->uniqueID + "_NAME", TextStyle::Heading).Left();
    words.Text("description", booster->m_descriptionKey(), TextStyle::Small).Left();

    AddButton(row, card);
    return card;
}

void AddSummary(const Widget& body, CoinBoosterPanel& panel) {
    const Widget summary = body.Card("summary", Tone::Orange).AsRow().Height(250).Pad({36, 18, 36, 30});
    const Widget emblem = summary.Child("emblem").Size(190, 190);
    emblem.Icon("rays", 230).Anchor(engine::anchor::kCenter).Spin();
    emblem.Icon("coin_pile", 170).Anchor(engine::anchor::kCenter);
    emblem.Icon("bolt", 96).Anchor(engine::anchor::kBottomRight, {14, -6}).Pulse();

    const Widget words = summary.Column("words").Flex().Gap(0);
    const Widget figures = words.Row("figures");
    // The multiplier, its time and the longer line below are made without words; the panel writes
    // them.
    panel.currentMultipierText = figures.Caption("currentMultipierText", {}, TextStyle::Big);
    figures.Spacer();
    panel.currentMultipierTimerText = figures.Caption("currentMultipierTimerText");
    panel.fullCurrentMultipierTimerText =
        words.Caption("fullCurrentMultipierTimerText", {}, TextStyle::Tag).Wrap().Left();
}

}  // namespace

void AddCoinBoosters(Screen& screen) {
    const Window window = screen.Window(
        "CoinBoosterPanel",
        {.title = "txt_panel_coin_booster_title", .tone = Tone::Orange, .layer = Layer::Base, .shape = Shape::Sheet});
    auto& panel = window.Add<CoinBoosterPanel>();
    panel.uiPanel = window.Panel();
    window.Panel().OnTurnOn.Add(&panel, &CoinBoosterPanel::OnShow);
    window.Panel().OnTurnOff.Add(&panel, &CoinBoosterPanel::OnHide);
    // The chime is tied to the inventory's event, not to the window's opening, so it marks a
    // booster being received.
    AddSound(window.Root().Object(), Sound::Reward, CoinBoosterInventory::onCoinBoosterGot);

    AddSummary(window.Body(), panel);
    const Widget list = window.Body().List("cards");
    // The free booster comes first, and the tutorial points at it.
    auto& scroller = window.Body().Get<engine::ScrollList>();
    window.Panel().OnTurnOn.Add(&scroller, &engine::ScrollList::ScrollToStart);
    // What is listed, and in which order, is settled here while the scene is built, so the design
    // data must be loaded by then.
    for (const auto& booster : ListedBoosters()) panel.coinBoosterContents.emplace_back(AddCard(list, booster));
}

}  // namespace velmora
