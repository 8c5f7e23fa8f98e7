/*
 * Builds the shop window: a scrolling list of nine sections, plus the templates from which its
 * rows and tiles are made. AddShop creates only the empty, hidden sections and hands them to
 * IAPPanel with the templates; no product is named here. Small and Banner wrap the tile builders
 * of Tiles.h, so that each kind of product gets its own tone and detail.
 */
#include "platform/ui/ScrollList.h"
#include "scenes/Features.h"
#include "scenes/hud/Counters.h"
#include "scenes/windows/shop/Tiles.h"
#include "shop/panel/IAPContentRow.h"
#include "shop/panel/IAPGroupContent.h"
#include "shop/panel/IAPPanel.h"
#include "shop/store/IAPController.h"

namespace velmora {
namespace {

constexpr float kTileGap = 28;  // room for the tags on a tile's top edge

engine::Template Small(Tone tone, TileDetail detail) {
    // The builder captures tone and detail by copy, since it may run long after this function has
    // returned.
    return Widget::Template("tile", [=](Widget root) { AsSmallTile(root.Flex(), tone, detail); });
}

engine::Template Banner(Tone tone, BannerDetail detail = BannerDetail::ShortText) {
    // Shop banners always carry the info button, which the tiles placed in pop-ups go without.
    return Widget::Template("tile", [=](Widget root) { AsBannerTile(root.Flex(), tone, true, detail); });
}

IAPGroupContent& AddSection(const Widget& list, std::string name, std::string_view term) {
    // A section without products stays hidden, heading included.
    const Widget section = list.Column(std::move(name)).Gap(kTileGap).Hidden();
    section.Section("heading", term);
    auto& group = section.Add<IAPGroupContent>();
    // Tiles go into this inner column, so emptying it leaves the heading in place.
    group.parentTo = section.Column("parentTo").Gap(kTileGap);
    return group;
}

}  // namespace

void AddShop(Screen& screen) {
    auto window = screen.Window(
        "IAPPanel", {.title = "txt_shop_title", .tone = Tone::Violet, .layer = Layer::Base, .shape = Shape::Sheet});
    auto& shop = window.Add<IAPPanel>();
    shop.uiPanel = window.Panel();
    screen.Link(shop.iapController);
    // Rewards start their flight from the position that the shop reports through this event.
    FlyRewardsFrom(screen, IAPPanel::onRewardSendPosition);

    const Widget list = window.Body().List("sections").Gap(kTileGap);
    // List returns the content that grows with the sections; the scrolling part is its parent.
    shop.scrollRect = list.Parent();
    // The order of these calls is the order of the sections from top to bottom.
    shop.groupPopularContent = AddSection(list, "groupPopularContent", "txt_shop_popular");
    shop.groupEventSeasonContent = AddSection(list, "groupEventSeasonContent", "txt_shop_event");
    shop.groupSpecialOffersContent = AddSection(list, "groupSpecialOffersContent", "txt_shop_special");
    shop.groupGemsContent = AddSection(list, "groupGemsContent", "txt_shop_gems");
    shop.groupDailyDealsContent = AddSection(list, "groupDailyDealsContent", "txt_shop_daily");
    shop.groupBoosterContent = AddSection(list, "groupBoosterContent", "txt_shop_boosters");
    shop.groupCoinsContent = AddSection(list, "groupCoinsContent", "txt_shop_coins");
    shop.groupChestsContent = AddSection(list, "groupChestsContent", "txt_shop_chests");
    shop.groupNoAdsContent = AddSection(list, "groupNoAdsContent", "txt_shop_no_ads");

    // A row is only a frame: it stretches its children to one height, and the small tiles in it
    // are set to flex and share its width.
    shop.contentRow = Widget::Template(
        "row", [](Widget root) { root.AsRow(16).AlignX(engine::Align::Stretch).Add<IAPContentRow>(); });
    shop.contentBigPopular = Banner(Tone::Orange);
    shop.contentBigEventSeason = Banner(Tone::Pink);
    shop.contentBigSpecialOffers = Banner(Tone::Teal);
    // Daily deals pay out over several days, so their banner has a total in place of the short
    // bonus text.
    shop.contentBigDailyDeals = Banner(Tone::Violet, BannerDetail::DailyTotal);
    shop.contentBigCoinBooster = Banner(Tone::Violet);
    shop.contentBigNoAds = Banner(Tone::Blue);
    shop.contentSmallGems = Small(Tone::Blue, TileDetail::Amount);
    shop.contentSmallCoins = Small(Tone::Teal, TileDetail::Amount);
    shop.contentSmallCoinBooster = Small(Tone::Orange, TileDetail::Booster);
    // Chests have a small and a big template, but both are small tiles with the same detail; only
    // the tone sets them apart.
    shop.contentSmallChests = Small(Tone::Blue, TileDetail::Chest);
    shop.contentBigChests = Small(Tone::Gold, TileDetail::Chest);
}

}  // namespace velmora
