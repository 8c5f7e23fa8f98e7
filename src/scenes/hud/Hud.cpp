/*
 * Builds the main HUD on a canvas of its own and hands the widgets it makes to the UI_MainMenu
 * component that sits on that canvas. AddHud creates the menu first, then four sides, and passes
 * both to the builders, which fill the menu's fields as they go. Later builders look widgets up by
 * the names that earlier ones gave them, so the reward flights come after the wallets and buttons.
 * Two steps need what the finished scene holds, and are put off with Screen::Later. HudColumn then
 * lets other features hang their own widgets on the left or right side.
 */
#include "scenes/hud/Hud.h"

#include "guests/staff/Staff.h"
#include "progression/upgrades/UpgradePanel.h"
#include "scenes/Features.h"
#include "scenes/hud/Counters.h"
#include "scenes/hud/WorldClearOfHud.h"
#include "scenes/theme/Badge.h"
#include "scenes/theme/Flash.h"
#include "ui/counters/Currency_Lerp.h"
#include "ui/hud/AutoSetActiveTimer.h"
#include "ui/hud/SmallNotification.h"
#include "ui/hud/UI_MainMenu.h"
#include "ui/panels/AutoHiding.h"
#include "ui/panels/No_UI.h"
#include "ui/panels/UIController.h"
#include "ui/panels/UI_Switch.h"
#include "world/structures/Structures.h"

namespace velmora {
namespace {

namespace anchor = engine::anchor;

// Lengths in canvas units. Offsets count up as positive, so what hangs from a top corner has a
// negative y.
constexpr float kMargin = 26;
constexpr float kButtonSize = 148;
constexpr float kColumnTop = 220;

// Each side is a canvas of its own, so that the skin mode can switch it off.
Widget AddSide(Screen& screen, const Widget& hud, std::string name, engine::Vec2 corner, engine::Vec2 offset) {
    const Widget side = hud.Column(std::move(name)).Anchor(corner, offset).AlignX(engine::Align::Center).Gap(30);
    // AddHud's four calls append the canvases in the order top, left, right, bottom.
    // WorldClearOfHud takes the direct children of these same canvases as the pieces that the
    // park's labels must avoid.
    screen.Switch().uiMainMenuRaycasters.emplace_back(side.Add<engine::Canvas>());
    return side;
}

// Starts hidden, so a button looks open until its lock is shown.
Widget AddLock(const Widget& button, std::string name) {
    return button.Icon("lock", 64).Named(std::move(name)).Anchor(anchor::kTopLeft, {-14, 16}).Hidden();
}

// A speech bubble beside a locked button. Returns its text.
Widget AddHint(const Widget& button, std::string name, engine::Vec2 from, engine::Vec2 offset) {
    const Widget bubble = button.Card(std::move(name)).Anchor(from, offset).Width(380).Untouchable().PopIn().Hidden();
    // The pivot is the point opposite the anchor, so the bubble grows away from the button: hung
    // from the top (0.5, 1) it gets the pivot (0.5, 0), and its lower edge rests on the button's
    // upper one.
    bubble.Rect().pivot = 1.0f - from;
    bubble.Add<AutoSetActiveTimer>();
    // Callers reach the bubble and its timer through Parent() of this text, so the text must stay
    // a direct child of the card.
    return bubble.Value("text", TextStyle::Body).FontSize(36);
}

void AddWallets(Screen& screen, UI_MainMenu& menu, const Widget& top) {
    // The top side gets its own place in the drawing order, order::kWallets, in place of that of
    // the HUD canvas around it.
    auto& canvas = top.Get<engine::Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = order::kWallets;

    const Widget wallets = top.Gap(14).Left().Row("wallets").Gap(42);
    // AddRewardFlights finds the three counters by these names, so a name changed here must be
    // changed there too.
    menu.currencyLerpSoft = AddCounter(screen, wallets, "currencyLerpSoft", CurrencyType::soft, 390);
    menu.currencyLerpHard = AddCounter(screen, wallets, "currencyLerpHard", CurrencyType::hard, 280);
    menu.currencyLerpHeart = AddCounter(screen, wallets, "currencyLerpHeart", CurrencyType::heart, 250);

    const Widget rates = top.Row("rates").Gap(14).Untouchable();
    const Widget income = rates.Pill("idleEarningFeedback").Height(56).MinSize(220, 0);
    menu.txtIdleEarning = income.Text("txtIdleEarning", "txt_panel_main_menu_idle_earn_per_min_00", TextStyle::Tag)
                              .Tint(engine::Rgb(0xC6F77A));
    // Gives the term's parameter a value at once, so that the line reads properly before the first
    // real figure comes.
    menu.txtIdleEarning->SetParam("IDLE_EARN", "0");
    menu.idleEarningFeedback = BumpOnShow(income);

    const Widget boost = rates.Chip("objCoinBoosterCombined", Tone::Orange).Height(56).Pad({12, 0, 22, 0}).Hidden();
    boost.Icon("bolt", 44);
    menu.objCoinBoosterCombined = boost;
    menu.txtCoinBoosterMultiplier = boost.Caption("txtCoinBoosterMultiplier", {}, TextStyle::Tag);

    const Widget timeLeft = AddHudTimer(rates, "txtCoinBoosterTimeLeft");
    menu.txtCoinBoosterTimeLeft = timeLeft;
    // AddHudTimer returns the text, and its parent is the capsule. Hiding the capsule takes the
    // clock icon away along with the figure.
    menu.objCoinBoosterTimerHolder = timeLeft.Parent().Named("objCoinBoosterTimerHolder").Height(56).Hidden();
}

// The button, its lock and hint, and the dates beneath it all hang in one group that starts
// hidden, so showing objEventMain brings back the whole set, less the parts that are hidden on
// their own account.
void AddEventButton(Screen& screen, UI_MainMenu& menu, const Widget& side) {
    const Widget group = side.Column("objEventMain").AlignX(engine::Align::Center).Gap(18).Hidden();
    menu.objEventMain = group;

    const Widget button = AddHudButton(group, "btnEvent", Tone::Pink, "token", "txt_hud_event");
    menu.btnEvent = button;
    menu.smallNotificationEvent = AddBadge(button, "smallNotificationEvent");
    const Widget lock = AddLock(button, "objEventLocked");
    menu.objEventLocked = lock;
    menu.txtEventUnlockAt = lock.Value("txtEventUnlockAt", TextStyle::Tag).Anchor(anchor::kBottom, {0, -26});
    const Widget hint = AddHint(button, "objEventLockedPopUp", anchor::kRight, {16, 0});
    menu.txtEventLockedPopUp = hint;
    menu.autoSetActiveTimerEventPopUp = hint.Parent();

    const Widget dates = group.Column("objEventTimerHolder").AlignX(engine::Align::Center).Gap(10);
    menu.objEventTimerHolder = dates;
    const Widget startAt = AddHudTimer(dates, "txtEventStartAt");
    const Widget timeLeft = AddHudTimer(dates, "txtEventTimeLeft");
    // An ordinary counter made small enough to sit under the button: a 56 unit icon on a capsule
    // 52 high, pushed 10 past its left edge, with 44 of padding to keep the figure clear of it.
    // The two Find calls rely on the names that AddCounter gives its parts.
    const Widget tokens = AddCounter(screen, dates, "currencyLerpEvent", CurrencyType::_event, kButtonSize).Height(52);
    tokens.Pad({44, 0, 14, 0}).Find("icon").Size(56, 56).Anchor(anchor::kLeft, {-10, 0});
    tokens.Find("m_Text").FontSize(34);
    menu.txtEventStartAt = startAt;
    menu.txtEventTimeLeft = timeLeft;
    menu.currencyLerpEvent = tokens;
    // Two sets for the two states of the event: the start time alone, or the time left together
    // with the tokens. The timers go in as parents of their texts, so that a whole capsule is
    // switched and no empty one stays behind.
    menu.objEventNextEventStartAt = {startAt.Parent()};
    menu.objEventInProgress = {timeLeft.Parent(), tokens};
}

void AddLeftButtons(Screen& screen, UI_MainMenu& menu, const Widget& side) {
    const Widget quest = AddHudButton(side, "btnQuest", Tone::Gold, "emoji:🎯", "txt_hud_quest").Hidden();
    menu.btnQuest = quest;
    menu.smallNotificationQuest = AddBadge(quest, "smallNotificationQuest");
    // The first quest comes in the tutorial, and is announced as every other one.
    menu.smallNotificationQuest->ignoreInTutorial = false;
    AddEventButton(screen, menu, side);
}

void AddRightButtons(UI_MainMenu& menu, const Widget& side) {
    menu.btnSetting = side.IconButton("btnSetting", Tone::Blue, "gear");
    const Widget invite = AddHudButton(side, "btnInviteFriends", Tone::Blue, "emoji:💌", "txt_hud_invite");
    menu.btnInviteFriends = invite;
    menu.objInviteFriends = invite;
}

void AddBottomButtons(UI_MainMenu& menu, const Widget& side) {
    // Aligned to the end, so that the upgrade button, 210 high, shares an edge with its neighbours
    // of 164.
    const Widget bar = side.Row("bar").AlignY(engine::Align::End).Gap(30);
    const auto add = [&](std::string name, Tone tone, engine::Sprite icon, std::string_view term) {
        // The size set here replaces the kButtonSize that AddHudButton starts from, and the
        // upgrade button replaces it once more.
        return AddHudButton(bar, std::move(name), tone, std::move(icon), term).Size(164, 164);
    };

    const Widget shop = add("btnIAP", Tone::Violet, "emoji:🛍️", "txt_hud_shop");
    menu.btnIAP = shop;
    menu.smallNotificationIAP = AddBadge(shop, "smallNotificationIAP");

    const Widget staff = add("btnStaff", Tone::Teal, "card", "txt_hud_staff");
    menu.btnStaff = staff;
    menu.smallNotificationStaff = AddBadge(staff, "smallNotificationStaff");
    menu.staffLocker = AddLock(staff, "staffLocker");
    const Widget staffHint = AddHint(staff, "staffLockInfo", anchor::kTop, {0, 16});
    // This hint's wording is fixed, so the menu is given just the bubble. The event and skin hints
    // have no term here, and the menu gets their texts as well.
    staffHint.Get<engine::Label>().SetTerm("txt_hud_staff_locked");
    menu.staffLockInfo = staffHint.Parent();

    const Widget upgrade = add("btnUpgrade", Tone::Green, "wheel", "txt_hud_upgrade").Size(232, 210);
    upgrade.Find("icon").Size(140, 140);
    upgrade.Find("caption").FontSize(46);
    menu.btnUpgrade = upgrade;
    menu.smallNotificationUpgrade = AddBadge(upgrade, "smallNotificationUpgrade");

    const Widget booster = add("btnCoinBooster", Tone::Orange, "bolt", "txt_hud_boost");
    menu.btnCoinBooster = booster;
    menu.smallNotificationCoinBooster = AddBadge(booster, "smallNotificationCoinBooster");
    menu.smallNotificationCoinBooster->ignoreInTutorial = false;

    const Widget skins = add("btnSkin", Tone::Pink, "emoji:🎨", "txt_hud_skins");
    menu.btnSkin = skins;
    menu.smallNotificationSkin = AddBadge(skins, "smallNotificationSkin");
    menu.objSkinLocked = AddLock(skins, "objSkinLocked");
    // The last button of the row. A bubble 380 wide, centred over a button of 164, would stick out
    // 108 on either side; moved 110 to the left, it ends 2 units inside the button's right edge.
    const Widget skinHint = AddHint(skins, "objSkinLockedPopUp", anchor::kTop, {-110, 16});
    menu.txtSkinLockedPopUp = skinHint;
    menu.autoSetActiveTimerSkinPopUp = skinHint.Parent();
}

// Panels are found by the window's name, which may differ from the field's: panelSkin goes with
// "SkinsPanel". A renamed window needs its string changed here.
void LinkWindows(Screen& screen, UI_MainMenu& menu) {
    screen.Link(menu.upgradePanel);
    screen.LinkPanel(menu.panelUpgrade, "UpgradePanel");
    screen.LinkPanel(menu.panelCoinBooster, "CoinBoosterPanel");
    screen.LinkPanel(menu.panelQuest, "QuestPanel");
    screen.LinkPanel(menu.panelSkin, "SkinsPanel");
    screen.LinkPanel(menu.panelIAP, "IAPPanel");
    screen.LinkPanel(menu.panelStaff, "StaffPanel");
}

// They would peek out from behind the big windows.
void HideSideButtonsUnderWindows(Screen& screen, const Widget& hud, const Widget& left, const Widget& right) {
    auto& hider = hud.Add<UIPanelAutoOpenClose>();
    hider.objsTurnOff = {left, right};
    // Put off because windows that join the layer after the HUD would be missed now. The captured
    // references name the screen and the component, not locals of this function, so both must
    // still exist when this runs.
    screen.Later([&screen, &hider] { hider.uiPanels = screen.Switch().uiPanelsLayer1; });
}

void AddRewardFlights(Screen& screen, const Widget& hud) {
    // Coins aim at the icon inside the named widget, which must exist by now. Boosters have no
    // counter, so they fly to the button that opens their panel.
    const auto iconOf = [&hud](std::string_view name) { return hud.Find(name).Find("icon"); };
    AddFlyEffects(screen, {{CurrencyType::soft, iconOf("currencyLerpSoft")},
                           {CurrencyType::hard, iconOf("currencyLerpHard")},
                           {CurrencyType::heart, iconOf("currencyLerpHeart")},
                           {CurrencyType::_event, iconOf("currencyLerpEvent")},
                           {CurrencyType::coinBooster, iconOf("btnCoinBooster")}});
    FlyRewardsFrom(screen, Structures::onRewardSendPosition);
    FlyRewardsFrom(screen, Staff::onRewardSendPosition);
}

void AddNoUi(Screen& screen, const Widget& hud) {
    auto& noUi = hud.Add<No_UI>();
    noUi.canvasGroup = hud.Add<engine::Group>();
    // Waits for canvases that are added to the screen after the HUD.
    screen.Later([&screen, &noUi] {
        for (const auto& top : screen.Root().Children()) {
            auto* canvas = top->Get<engine::Canvas>();
            const int sortingOrder = canvas ? canvas->sortingOrder : 0;
            // Takes the orders above the HUD, up to and including the effects. The HUD itself is
            // left out, having its own group above. An object without a canvas counts as order 0,
            // and drops out as long as kHud is not negative.
            if (sortingOrder > order::kHud && sortingOrder <= order::kEffects) noUi.canvas.emplace_back(canvas);
        }
    });
}

}  // namespace

Widget HudColumn(const Screen& screen, HudSide side) {
    const auto menu = screen.Find<UI_MainMenu>();
    // The menu keeps a component of the side, so the Widget is made anew from its object.
    return Widget((side == HudSide::Left ? menu->widgetLeft : menu->widgetRight)->GetObject());
}

Widget AddHudButton(const Widget& parent, std::string name, Tone tone, engine::Sprite icon, std::string_view term) {
    // The padding of 34 at the foot lifts the icon to make room for the caption.
    const Widget button = parent.IconButton(std::move(name), tone, std::move(icon), kButtonSize).Pad({0, 0, 0, 34});
    auto& box = button.Get<engine::Image>().box;
    box.radius = 42;
    box.shadowColor = engine::kBlack.WithAlpha(0.22f);
    button.Caption("caption", term, TextStyle::Tag).FontSize(36).Anchor(anchor::kBottom, {0, 2}).MaxSize(196);
    return button;
}

Widget AddHudTimer(const Widget& parent, std::string name) {
    const Widget pill = parent.Pill("timer").Pad({8, 4, 16, 4}).Gap(6).Untouchable();
    pill.Icon("clock", 38);
    return pill.Value(std::move(name), TextStyle::Tag).FontSize(30);
}

void AddHud(Screen& screen) {
    const Widget hud = screen.Canvas("UI_MainMenu", order::kHud);
    auto& menu = hud.Add<UI_MainMenu>();

    const Widget top = AddSide(screen, hud, "widgetTop", anchor::kTop, {8, -kMargin - 8});
    const Widget left = AddSide(screen, hud, "widgetLeft", anchor::kTopLeft, {kMargin, -kColumnTop}).Width(160);
    // Starts at -220 + 70 = -150, which is 70 higher than the left column.
    const Widget right =
        AddSide(screen, hud, "widgetRight", anchor::kTopRight, {-kMargin, -kColumnTop + 70}).Width(160);
    const Widget bottom = AddSide(screen, hud, "widgetBottom", anchor::kBottom, {0, kMargin + 8});
    menu.widgetTop = top;
    menu.widgetLeft = left;
    menu.widgetRight = right;
    menu.widgetBottom = bottom;

    AddWallets(screen, menu, top);
    AddLeftButtons(screen, menu, left);
    AddRightButtons(menu, right);
    AddBottomButtons(menu, bottom);
    LinkWindows(screen, menu);
    HideSideButtonsUnderWindows(screen, hud, left, right);
    AddRewardFlights(screen, hud);
    AddNoUi(screen, hud);
    // Reads the menu's fields, so it must come after they are set.
    hud.Add<WorldClearOfHud>().sides = {menu.widgetTop, menu.widgetLeft, menu.widgetRight, menu.widgetBottom};
}

}  // namespace velmora
