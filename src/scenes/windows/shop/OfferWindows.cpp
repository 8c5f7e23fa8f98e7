/*
 * Builds the windows and HUD buttons that offer single products, and hands each panel class the
 * widgets it works with. BuildOfferWindow lays out one shared design for IAPInfoPanel and
 * NoAdsPanel, with a normal and an event layout over the same reward lines, timers and buy button.
 * AddOfferButtons puts a button with badge and timer for each running offer on the HUD, and two
 * further windows propose packs when gems or event tokens run short. Nothing is bought or decided
 * here: parts that depend on the product are mostly built hidden, for the panels to switch.
 */
#include "platform/ui/VideoClip.h"
#include "scenes/Features.h"
#include "scenes/hud/Hud.h"
#include "scenes/theme/Badge.h"
#include "scenes/windows/shop/Tiles.h"
#include "shop/catalogue/Products.h"
#include "shop/notenough/CannotBuyPanel.h"
#include "shop/offers/IAPInfoPanel.h"
#include "shop/offers/IAPOfferContent.h"
#include "shop/store/IAPController.h"
#include "shop/tiles/IAPAdditionalDescription.h"
#include "shop/tiles/IAPContent.h"
#include "ui/hud/SmallNotification.h"

namespace velmora {
namespace {

namespace anchor = engine::anchor;

// The upper limit of reward lines a pop-up can show, since they are all built in advance.
constexpr int kRewardLines = 5;
constexpr float kPictureSize = 220;

IAPAdditionalDescription& AddOfferLine(const Widget& parent) {
    // Lines start hidden, so a product with two rewards leaves no empty cards for the other three.
    const Widget card = parent.Card("line").AsRow(20).Pad({20, 10, 16, 18}).MinSize(0, 140).Hidden();
    auto& line = card.Add<IAPAdditionalDescription>();
    AddRewardPicture(card, line, 108);

    const Widget texts = card.Column("texts").Gap(0).Flex();
    line.txtName = texts.Value("txtName", TextStyle::Heading).FontSize(44).Left();
    line.txtDescription = texts.Value("txtDescription", TextStyle::Small).FontSize(32).Left();
    // The same widget serves as the text and as the object to switch, so hiding the total also
    // takes its room out of the column.
    const Widget total = texts.Value("txtTotalDailyReward", TextStyle::Small).Tint(theme::kGood).Left();
    line.txtTotalDailyReward = total;
    line.objTotalDailyReward = total;

    const Widget amount = card.Chip("objRewardAmount", Tone::Gold).MinSize(130, 0);
    line.objRewardAmount = amount;
    line.txtRewardAmount = amount.Caption("txtRewardAmount").FontSize(44);
    // The info buttons belong to the single line, so two rewards in one offer can each open their
    // own details.
    line.btnStaffInfo = card.IconButton("btnStaffInfo", Tone::Blue, "info");
    const Widget lootBoxInfo = card.IconButton("btnLootBoxInfo", Tone::Blue, "info");
    line.btnLootBoxInfo = lootBoxInfo;
    line.objLootBoxInfo = lootBoxInfo;  // the button shows only for a chest that can be looked into
    return line;
}

// The product's own picture, or its clip, with what it is worth against its price.
template <class PopUp>
void AddPicture(const Widget& parent, PopUp& offer) {
    const Widget stage = parent.Overlay("picture").Size(kPictureSize, kPictureSize);
    // The icon and the clip have the same size in the same overlay, so they cover each other and
    // only one should be shown at a time.
    offer.imgIcon = stage.Icon({}, kPictureSize).Named("imgIcon").Hidden();
    offer.videoPlayer = stage.Icon({}, kPictureSize).Named("videoPlayer").Hidden().template Add<engine::VideoPlayer>();

    const Widget badge = stage.Column("timesValueBadge").Anchor(anchor::kBottomLeft, {-40, 0}).Size(128, 128);
    badge.Ground(theme::ChipBox(Tone::Red)).Gap(-14).Pad({14, 4, 14, 14}).Tilt(12).Hidden();
    offer.timesValueBadge = badge;
    offer.txtTimesValue = badge.Caption("txtTimesValue").FontSize(56);
    badge.Caption("caption", "txt_shop_tag_value", TextStyle::Tag).FontSize(26);

    const Widget discount = stage.Chip("discount", Tone::Red).Anchor(anchor::kTopRight, {-4, -4}).Pad({12, 2});
    // The chip is the first entry of objsDiscount; BuildOfferWindow adds the original price as the
    // second, so both signs of a discount can be switched through one list.
    offer.objsDiscount.push_back(discount.Hidden());
    offer.txtDiscountPercent = discount.Caption("txtDiscountPercent", {}, TextStyle::Tag).FontSize(34);
}

// An event season's pass: its own tile, and what the season brings.
template <class PopUp>
void AddEventLayout(const Widget& parent, PopUp& offer) {
    // Hidden at first, while the normal layout is visible: an offer that is not an event pass
    // needs no switching.
    const Widget event = parent.Column("objEventIAP").Gap(14).Hidden();
    offer.objEventIAP = event;
    IAPContent& tile = AsBannerTile(event.Child("iapContentEvent"), Tone::Pink, false);
    // AsBannerTile is told to leave out the info button, since this tile already lies in the
    // window that such a button would open.
    offer.iapContentEvent = tile;
    // The description block below says it.
    tile.objDescription->SetActive(false);
    // Both fields refer to the one caption just hidden, so clearing them leaves the tile no way to
    // fill it or show it again. The SetActive call has to come first, as it goes through the
    // reference.
    tile.objDescription = nullptr;
    tile.txtDesc = nullptr;
    const Widget description = event.Card("objIAPDescription").Pad({28, 18, 28, 22});
    offer.objIAPDescription = description;
    offer.txtIAPDescription = description.Caption("txtIAPDescription", {}, TextStyle::Small).Wrap();
}

// An offer may come up over any window, and the details that it opens must lie above it: so it closes nothing.
template <class PopUp>
PopUp& BuildOfferWindow(Screen& screen, std::string name, Tone tone) {
    const Window window = screen.Window(
        std::move(name), {.tone = tone, .layer = Layer::Free, .prewarm = false, .sortingOrder = order::kPopups});
    // PopUp needs no particular base class for these assignments, only fields of the same names,
    // so a field renamed in one panel class breaks the build for that class.
    PopUp& offer = window.Add<PopUp>();
    offer.uiPanel = window.Panel();
    offer.txtHeader = window.Title();
    offer.btnClose = window.CloseButton().Named("btnClose");

    const Widget body = window.Body().Gap(14).Pad({36, 110, 36, 14});
    const Widget normal = body.Column("objNormalIAP").Gap(14);
    offer.objNormalIAP = normal;
    AddPicture(normal, offer);
    // An empty row: the normal layout has no tile of its own here, unlike the event layout.
    offer.toParentIAPContent = normal.Row("toParentIAPContent");
    AddEventLayout(body, offer);

    // The lines go into the body and not into either layout, so they serve both the normal and the
    // event offer. Their order in the vector is their order in the window.
    for (int index = 0; index < kRewardLines; ++index) offer.iapAdditionalDescriptions.emplace_back(AddOfferLine(body));
    // Staff always take the first line.
    const Widget firstLine(offer.iapAdditionalDescriptions.front()->GetObject());
    // The first line is thus reachable in two ways, as a reward line and as the staff entry;
    // hiding one hides the other.
    offer.staffEntryObj = firstLine.Object();
    offer.btnStaffInfo = firstLine.IconButton("btnStaffInfo", Tone::Blue, "info").Hidden();

    const Widget timers = body.Row("timers");
    // AddTimerPill returns the text inside the pill. The pill itself, which is what gets shown or
    // hidden, is therefore the text's parent.
    const Widget expires = AddTimerPill(timers, "objCountdown", "expireCountdownTimer");
    offer.expireCountdownTimer = expires;
    offer.objCountdown = expires.Parent();
    const Widget cooldown = AddTimerPill(timers, "objCooldown", "txtCooldownTimer");
    offer.txtCooldownTimer = cooldown;
    offer.objCooldown = cooldown.Parent();

    const Widget foot = window.Foot().Pad({36, 0, 36, 56});
    const Widget original = foot.Value("txtOriginalPrice", TextStyle::Small).Tint(theme::kSoftInk).Hidden();
    offer.txtOriginalPrice = original;
    // The old price stands in the foot and the chip on the picture, but they belong to the same
    // discount and share this list.
    offer.objsDiscount.push_back(original);
    const Widget buy = foot.Button("btnShop", Tone::Green).Height(150);
    offer.btnShop = buy;
    offer.objBuy = buy;
    // Each price icon recolours the button while it shows: violet for gems, blue for a video. With
    // neither, the button keeps its green.
    offer.objCurrencyIcon = AddPriceIcon(buy, "gem", Tone::Violet, 72).Named("objCurrencyIcon");
    offer.objsAds = {AddPriceIcon(buy, "video", Tone::Blue, 72).Named("objAds")};
    offer.txtRealPrice = buy.Caption("txtRealPrice").FontSize(68);
    const Widget purchased = foot.Pill("objPurchased").Height(theme::kTapSize).Hidden();
    purchased.Icon("check");
    purchased.Text("caption", "txt_shop_purchased", TextStyle::Amount);
    offer.objPurchased = purchased;
    return offer;
}

void BuildOfferWindows(Screen& screen) {
    BuildOfferWindow<IAPInfoPanel>(screen, "IAPInfoPanel", Tone::Pink);

    auto& noAds = BuildOfferWindow<NoAdsPanel>(screen, "NoAdsPanel", Tone::Red);
    noAds.noAdsOffer_UID = products::kTimedNoAds;
    // The lookup waits until later because it goes by name, and those panels may not have been
    // built yet. The lambda holds references, so the screen and the panel have to live until it
    // runs.
    screen.Later([&screen, &noAds] {
        for (const char* name : {"EmojiPanel", "FloatingChestBoxPanel_Boost"}) {
            noAds.uiPanelsShowNoAdsOfferWhenClosed.push_back(screen.FindPanel(name));
        }
    });
}

void AddOfferButtons(Screen& screen) {
    auto& offers = screen.Add<IAPOfferPanel>("IAPOfferPanel");
    const auto add = [&](std::string name, std::string uid, Tone tone, engine::Sprite icon, std::string_view term) {
        // The whole group starts hidden, so neither an unavailable offer's button nor its timer
        // takes up room in the column.
        const Widget group = HudColumn(screen, HudSide::Right).Column(std::move(name)).Hidden();
        auto& offer = group.AlignX(engine::Align::Center).Gap(14).Add<IAPOfferContent>();
        // The product id is what ties the group to its offer; the name only labels the object.
        offer.iapUID = std::move(uid);
        const Widget button = AddHudButton(group, "btnTap", tone, std::move(icon), term);
        button.Find("caption").MaxSize(172);
        offer.btnTap = button;
        offer.smallNotification = AddBadge(button, "smallNotification");
        const Widget timer = AddHudTimer(group, "txtTimer");
        offer.txtTimer = timer;
        offer.objTimer = timer.Parent();
        // The panel's list follows the order of the calls below: the starter pack first, then the
        // timed no-ads offer.
        offers.iapOfferContent.emplace_back(offer);
    };
    add("starterOffer", products::kStarterPack, Tone::Orange, "emoji:🎁", "txt_shop_hud_starter");
    add("noAdsOffer", products::kTimedNoAds, Tone::Teal, "no_ads", "txt_shop_no_ads");
}

void BuildNotEnoughGemsWindow(Screen& screen) {
    auto window = screen.Window(
        "CannotBuyPanel",
        {.title = "txt_shop_need_gems_title", .tone = Tone::Violet, .layer = Layer::Top, .prewarm = false});
    auto& panel = window.Add<CannotBuyPanel>();
    panel.uiPanel = window.Panel();
    panel.txtTitle = window.Title();
    screen.Link(panel.iapController);

    panel.txtDescription = window.Body().Gap(40).Text("txtDescription", "txt_shop_need_gems_body");
    const Widget packs = window.Body().Row("packs");
    // The two packs get equal widths and differ only in tone. Which products they hold is not set
    // here.
    panel.iapContentLeftSide = AsSmallTile(packs.Child("iapContentLeftSide").Width(390), Tone::Blue);
    panel.iapContentRightSide = AsSmallTile(packs.Child("iapContentRightSide").Width(390), Tone::Gold);
}

void BuildNotEnoughTokensWindow(Screen& screen) {
    auto window = screen.Window(
        "Cannot_Buy_Event_Currency_Panel",
        {.title = "txt_shop_need_tokens_title", .tone = Tone::Pink, .layer = Layer::Top, .prewarm = false});
    auto& panel = window.Add<Cannot_Buy_Event_Currency_Panel>();
    panel.uiPanel = window.Panel();
    screen.Link(panel.iapController);

    window.Body().Gap(40).Text("message", "txt_shop_need_tokens_body");
    // One fixed tile is enough here, against the two packs for gems, and it has no info button.
    panel.fixedIAPContent = AsBannerTile(window.Body().Child("fixedIAPContent"), Tone::Pink, false);
}

}  // namespace

void AddOffers(Screen& screen) {
    BuildOfferWindows(screen);
    AddOfferButtons(screen);
    BuildNotEnoughGemsWindow(screen);
    BuildNotEnoughTokensWindow(screen);
}

}  // namespace velmora
