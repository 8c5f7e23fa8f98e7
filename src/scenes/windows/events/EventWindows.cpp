/*
 * Sets up the live event on a screen: its service and controller, the pass with an achievements
 * page and a shop page, and the news, tutorial and end windows. The window functions follow one
 * pattern: open a window, add its panel component, build the widgets and store them in the panel's
 * fields. The panels use those fields later to fill in texts and to show or hide parts, so a
 * widget left unassigned is out of their reach. AddLiveEvents is the sole entry point and runs the
 * steps in order, service first.
 */
#include "liveops/ServiceLinks.h"
#include "liveops/events/EventService.h"
#include "liveops/events/Event_Achievements_Content.h"
#include "liveops/events/Event_Controller.h"
#include "liveops/events/Event_End_Panel.h"
#include "liveops/events/Event_News_Panel.h"
#include "liveops/events/Event_Panel.h"
#include "liveops/events/Event_Shop_Content.h"
#include "liveops/events/Event_Tutorial_Panel.h"
#include "scenes/Features.h"
#include "scenes/hud/Counters.h"
#include "scenes/sounds/Sounds.h"
#include "scenes/theme/Badge.h"
#include "scenes/theme/Tab.h"
#include "scenes/windows/events/EventCards.h"
#include "scenes/windows/shop/Tiles.h"
#include "shop/store/IAPController.h"
#include "ui/audio/SfxController.h"
#include "ui/hud/SmallNotification.h"

namespace velmora {
namespace {

namespace anchor = engine::anchor;
using Category = Event_Shop_Data::Category;

constexpr std::string_view kEventName = "txt_event_name_1";

void AddEventService(Screen& screen) {
    // The service is made before the controller, which is handed a reference to it.
    auto& service = screen.Add<EventService>("EventService");
    service.GetActiveEventStopApiLink = kEventsLink.Url();
    service.IsDev = engine::Settings::Flag("events.isDev", true);
    screen.Add<Event_Controller>("Event_Controller").eventService = service;
}

void AddPassHeader(Screen& screen, Event_Panel& pass, const Widget& body) {
    const Widget header = body.Card("header", Tone::Pink).AsRow(20).Pad({28, 12, 20, 20});
    // Pad({0}) drops the chip's usual padding, so the icon has the full square of 156 to be placed
    // in.
    header.Chip("picture", Tone::Blue).Size(156, 156).Pad({0}).Icon("festival_boat", 116);

    // The column has no ground of its own, so the captions in it look further up and take their
    // outline from the pink header card.
    const Widget time = header.Column("time").Flex().Gap(0);
    time.Caption("caption", "txt_event_ends_in", TextStyle::Tag).Left();
    pass.txtTimeLeft = time.Caption("txtTimeLeft").FontSize(56).Left();

    AddWindowCounter(screen, header, "tokens", CurrencyType::_event, 250);
    pass.btnInfo = header.IconButton("btnInfo", Tone::Blue, "info");
}

void AddAchievementsPage(Event_Panel& pass, const Widget& body) {
    const Widget list = body.List("achievements");
    // The parent is the scroll view, so switching it hides the whole page and not just its
    // content. It is appended because AddEventPass has already put the tab faces in this list;
    // assigning here would drop them.
    pass.objsEvtAchievements.push_back(list.Parent());

    const Widget reset = list.Row("reset").Gap(10);
    reset.Icon("clock", 44);
    pass.txtResetIn = reset.Text("txtResetIn", "txt_panel_event_reset_in_00", TextStyle::Small).Wrap(false);
    // The cards get a column of their own, which keeps the reset row above them however many are
    // added.
    pass.contentEventAchievementsPrefabParentTo = list.Column("cards").Gap(14);
    // Nothing is built yet: the template makes a card each time it is called.
    pass.contentEventAchievementsPrefab = Widget::Template("achievement", BuildEventAchievementCard);
}

void AddShopPage(Screen& screen, Event_Panel& pass, const Widget& body) {
    const Widget list = body.List("shop");
    // Starts hidden because the pass opens on the achievements tab.
    pass.objsEvtShop.push_back(list.Parent().Hidden());

    pass.contentEventShopPrefabParentTo = list;
    // An empty row for shop cards to stand in side by side; their flex divides its width.
    pass.contentEventShopRowPrefab = Widget::Template("row", [](Widget row) { row.AsRow(14); });
    pass.contentEventShopBigPrefab =
        Widget::Template("bundle", [](Widget tile) { AsBannerTile(tile.Flex(), Tone::Violet); });
    screen.Link(pass.iapController);

    // The order of these pairs is the order of the sections on the page. It need not match the
    // enum, since each section is stored under its category's own index.
    for (const auto& [category, term] :
         {std::pair(Category::popular, "txt_event_shop_popular"), std::pair(Category::buffs, "txt_event_shop_buffs"),
          std::pair(Category::consumable, "txt_event_shop_boosters"),
          std::pair(Category::skins, "txt_event_shop_skins")}) {
        list.Section("section", term);
        // Pairs the template for a card with the column its rows go into. The lambda keeps its own
        // copy of the category, because it is called after this loop has ended.
        pass.shopSections.at(static_cast<size_t>(category)) = {
            Widget::Template("item", [kind = category](Widget card) { BuildEventShopCard(card, kind); }),
            list.Column("rows").Gap(14)};
    }
}

void AddEventPass(Screen& screen) {
    const auto window = screen.Window(
        "Event_Panel",
        {.title = kEventName, .tone = Tone::Pink, .layer = Layer::Base, .shape = Shape::Sheet, .prewarm = false});
    auto& pass = window.Add<Event_Panel>();
    pass.uiPanel = window.Panel();
    AddPassHeader(screen, pass, window.Body());

    // The body stacks its children in the order they are added, so the tabs come after the header
    // and before both pages.
    const Widget bar = window.Body().Row("tabs").Gap(16);
    const auto goals = AddTab(bar, "btnEvtAchievements", Tone::Teal, "emoji:🏆", "txt_event_tab_achievements");
    const auto shop = AddTab(bar, "btnEvtShop", Tone::Teal, "emoji:🛍", "txt_event_tab_shop");
    pass.btnEvtAchievements = goals.button;
    pass.btnEvtShop = shop.button;
    // Each list holds what is visible while its tab is open: that tab's selected face and the
    // other tab's unselected one. Achievements start open, so both faces in the shop list are
    // hidden. The pages are appended to these lists further down, which is why these assignments
    // have to run first.
    pass.objsEvtAchievements = {goals.selected, shop.unselected};
    pass.objsEvtShop = {shop.selected.Hidden(), goals.unselected.Hidden()};
    pass.shopNoti = AddBadge(shop.button, "shopNoti");

    AddAchievementsPage(pass, window.Body());
    AddShopPage(screen, pass, window.Body());
    // The signals belong to the card classes and not to single cards, so cards made later from the
    // templates are covered as well.
    FlyRewardsFrom(screen, Event_Achievements_Content::onRewardSendPosition);
    FlyRewardsFrom(screen, Event_Shop_Content::onRewardSendPosition);
}

// The festival boat among drifting lollipops.
void AddPoster(const Widget& body) {
    const Widget poster = body.Card("poster", Tone::Blue).Pad({20, 4, 20, 12});
    // Showcase returns the picture, so only the boat bobs while the rays stay in place.
    const Widget boat = poster.Showcase("boat", "festival_boat", 330).Bob();
    // At 330 the rays are about 545 across but the stage is 396 high, so the clip on the stage
    // cuts them off instead of letting them run over the card.
    boat.Parent().Add<engine::Clip>();
    // Anchored pictures take no space in the card's column, so the showcase alone decides the
    // poster's height.
    poster.Icon("token", 120).Anchor(anchor::kLeft, {50, 60}).Tilt(20);
    poster.Icon("token", 84).Anchor(anchor::kBottomLeft, {130, 60}).Tilt(-50);
    poster.Icon("token", 130).Anchor(anchor::kRight, {-40, -50}).Tilt(-70);
    poster.Icon("star", 70).Anchor(anchor::kTopRight, {-110, -40}).Pulse();
}

void AddNewsWindow(Screen& screen) {
    const auto window = screen.Window("Event_News_Panel", {.title = kEventName, .tone = Tone::Pink});
    auto& news = window.Add<Event_News_Panel>();
    news.uiPanel = window.Panel();

    AddPoster(window.Body());
    const Widget period = window.Body().Well("period").AsRow(14).Pad({24, 14});
    period.Icon("clock", 56);
    news.txtEventPeriod = period.Value("txtEventPeriod", TextStyle::Heading);

    // Builds one version of the lower half of the window and adds its play button to btnToTap.
    // Both versions therefore work the same buttons list, the live one first, whichever of them is
    // showing.
    const auto addForm = [&](std::string name, std::string_view heading, std::string_view text, std::string_view play) {
        const Widget form = window.Body().Column(std::move(name));
        form.Text("txtEventHeader", heading, TextStyle::Heading).FontSize(60);
        form.Text("txtEventSubHeader", text);
        news.btnToTap.push_back(form.PrimaryButton("playButton", play));
        return form;
    };
    // The live form starts visible and the other hidden. Both remain in the body, and the panel
    // has a field for each to switch them.
    news.objsInEventTime = addForm("objsInEventTime", "txt_event_live", "txt_event_live_desc", "txt_event_play");
    news.objsNotInEventTime =
        addForm("objsNotInEventTime", "txt_event_coming_soon", "txt_event_coming_soon_desc", "txt_event_cannot_wait")
            .Hidden();
}

void AddTutorialWindow(Screen& screen) {
    struct Step {
        Tone tone;
        const char *icon, *heading, *text;
    };
    // The table's order is the order of the cards, and the array's length is deduced, so a further
    // step needs just another entry.
    static constexpr std::array kSteps{
        Step{Tone::Blue, "festival_boat", "txt_event_step_boats", "txt_event_step_boats_desc"},
        Step{Tone::Gold, "EventEmojiTap", "txt_event_step_collect", "txt_event_step_collect_desc"},
        Step{Tone::Violet, "emoji:🎁", "txt_event_step_spend", "txt_event_step_spend_desc"},
    };

    const auto window =
        screen.Window("Event_Tutorial_Panel", {.title = kEventName, .tone = Tone::Pink, .hasCloseButton = false});
    auto& tutorial = window.Add<Event_Tutorial_Panel>();
    tutorial.uiPanel = window.Panel();

    window.Body().Section("txtEventSubHeader", "txt_event_how_to_play");
    for (const Step& step : kSteps) {
        const Widget card = window.Body().Card("step").AsRow();
        // The chip comes first in the row and has a fixed size; the texts beside it flex into the
        // remaining width.
        card.Chip("picture", step.tone).Size(190, 190).Pad({0}).Icon(step.icon, 140);
        const Widget texts = card.Column("texts").Flex().Gap(4);
        texts.Text("heading", step.heading, TextStyle::Heading).Left();
        texts.Text("text", step.text, TextStyle::Small).FontSize(36).Left();
    }
    window.Body().Pad({48, 100, 48, 12});
    // The window is opened without its standard close button, so a cross is added by hand. It
    // joins the play button in the same list, and the panel can treat a tap on either alike.
    tutorial.btnToTap = {window.Foot().PrimaryButton("playButton", "txt_event_play"), window.AddCross("closeButton")};
}

void AddEndWindow(Screen& screen) {
    // It opens in the very frame of the prewarm, which would close it again.
    const auto window = screen.Window("Event_End_Panel", {.title = "txt_event_end_title",
                                                          .tone = Tone::Pink,
                                                          .hasCloseButton = false,
                                                          .forceToTap = true,
                                                          .prewarm = false});
    auto& end = window.Add<Event_End_Panel>();
    end.uiPanel = window.Panel();
    // The sound sits on the window's root, so it plays whenever the window is shown and needs no
    // call from the panel.
    AddSound(window.Root().Object(), Sound::Reward).playOnEnable = true;

    AddPoster(window.Body());
    window.Body().Text("message", "txt_event_end_desc");

    const Widget exchange = window.Body().Row("exchange").Gap(16);
    const auto addSide = [&](std::string name, Tone tone, engine::Sprite icon) {
        // A card stretches its children across by default; centring keeps the picture and the
        // amount at their own size. The equal flex makes both sides equally wide around the equals
        // sign.
        const Widget side = exchange.Card("side", tone).Flex().AlignX(engine::Align::Center).Gap(4);
        side.Icon(std::move(icon), 130);
        // Added to the card itself, so the amount is outlined in that side's border colour. The
        // label is returned for the panel to write to.
        return side.Caption(std::move(name)).FontSize(60);
    };
    end.txtEventCurrency = addSide("txtEventCurrency", Tone::Pink, "token");
    exchange.Value("equals", TextStyle::Heading, "=").FontSize(110);
    end.txtSoftCurrency = addSide("txtSoftCurrency", Tone::Gold, "coin_pile");

    end.btnContinue = window.Body().PrimaryButton("btnContinue", "txt_continue");
    FlyRewardsFrom(screen, Event_End_Panel::onRewardSendPosition);
}

}  // namespace

void AddLiveEvents(Screen& screen) {
    AddEventService(screen);
    AddEventPass(screen);
    AddNewsWindow(screen);
    AddTutorialWindow(screen);
    AddEndWindow(screen);
}

}  // namespace velmora
