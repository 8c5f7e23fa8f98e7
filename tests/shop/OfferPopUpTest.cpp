#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "platform/text/Terms.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/VideoClip.h"
#include "progression/staff/StaffSpecificPanel.h"
#include "shop/Shopper.h"
#include "shop/offers/IAPInfoPanel.h"
#include "shop/store/IAPController.h"
#include "shop/tiles/IAPContent.h"

// The offer pop-up as a player meets it: opened from a tile's info button in the shop.

namespace velmora {
namespace {

constexpr const char* kPicture = "IAPInfoPanel/objNormalIAP/picture/";
constexpr const char* kTileCopy = "IAPInfoPanel/toParentIAPContent/";
constexpr const char* kBundleWithClock = "SP0202";
constexpr const char* kStaffBundle = "SP0200";

void OpenOffer(Player& player, const std::string& uid) {
    TapInShop(player, uid + "/btnInfo");
    player.Step(0.5s);
    ASSERT_TRUE(player.IsOpen("IAPInfoPanel"));
}

TEST(OfferPopUp, ShowsItsOwnPictureAndValueInTheLayoutOfItsRow) {
    struct Case {
        const char* uid;
        const char* badge;  // empty when the row states no value
        bool playsClip;
        bool isEventSeason;
    };
    for (const Case& row : {Case{"SP0202", "5<size=40%>x", false, false}, Case{"SP0203", "", true, false},
                            Case{products::kEventPack, "2<size=40%>x", false, true}}) {
        SCOPED_TRACE(row.uid);
        Player player = Shopper({.liveOps = row.isEventSeason});
        player.Step(2s);
        OpenOffer(player, row.uid);

        EXPECT_EQ(player.IsVisible("IAPInfoPanel/objNormalIAP"), !row.isEventSeason);
        EXPECT_EQ(player.IsVisible("IAPInfoPanel/objEventIAP"), row.isEventSeason);
        if (row.isEventSeason) {
            EXPECT_EQ(player.TextOf("IAPInfoPanel/txtIAPDescription"), products::Find(row.uid)->m_Description());
            EXPECT_TRUE(player.CanTap("IAPInfoPanel/iapContentEvent/buy"));
            continue;
        }

        EXPECT_EQ(player.IsVisible(std::string(kPicture) + "timesValueBadge"), *row.badge != 0);
        if (*row.badge) {
            EXPECT_EQ(player.Find<IAPInfoPanel>("IAPInfoPanel").txtTimesValue->Text(), row.badge);
        }
        EXPECT_FALSE(player.IsVisible(std::string(kTileCopy) + "objTimesValue")) << "one badge is enough";

        EXPECT_EQ(player.IsVisible(std::string(kPicture) + "videoPlayer"), row.playsClip);
        EXPECT_EQ(player.IsVisible(std::string(kPicture) + "imgIcon"), !row.playsClip);
        if (!row.playsClip) {
            EXPECT_EQ(player.Find<engine::Image>(std::string(kPicture) + "imgIcon").sprite.Key(),
                      Design().GetIAPRewardIcon(row.uid));
            continue;
        }
        const auto& clip = player.Find<engine::VideoPlayer>(std::string(kPicture) + "videoPlayer");
        const int firstFrame = clip.Frame();
        player.Step(0.5s);
        EXPECT_NE(clip.Frame(), firstFrame);
    }
}

// The pop-up says that a store row with no price is free in a word of its own, which in both languages happens to read
// like the shop's; so the pop-up's is reworded here, to tell the two apart.
TEST(OfferPopUp, SaysAStoreRowIsFreeInItsOwnWord) {
    const TempFolder assets;
    std::filesystem::copy(engine::Files::BakedPath().parent_path() / "assets", assets.path,
                          std::filesystem::copy_options::recursive);
    const std::filesystem::path shopTerms = assets.path / "terms/en/shop.json";
    engine::Json terms = engine::ParseJson(*engine::Files::Read(shopTerms));
    terms["txt_panel_iap_content_free_00"] = "Free offer";
    engine::Files::Write(shopTerms, terms.dump());

    Player player = Shopper({.settings = R"({"store": {"start": "fail"}})", .assets = assets.path});
    Saved().iapOfflineCatalogInventory = {};
    products::Find(kBundleWithClock)->PurchaseCost.clear();
    OpenOffer(player, kBundleWithClock);
    EXPECT_EQ(player.Find<IAPInfoPanel>("IAPInfoPanel").GetRealPrice(), "Free offer");
    EXPECT_EQ(player.TextOf("IAPInfoPanel/txtRealPrice"), "Free offer");
    EXPECT_EQ(player.Find<IAPController>().GetContentRealPrice(kBundleWithClock), "Free");
    EXPECT_EQ(IAPContent::PriceText(*products::Find(kBundleWithClock), &player.Find<IAPController>()), "Free");
}

TEST(OfferPopUp, ShowsTheIconOfARowWhoseClipIsNotThere) {
    Player player = Shopper();
    Design().GetIAPRewardData("SP0203")->videoClip = "clip:nothing";
    OpenOffer(player, "SP0203");
    EXPECT_FALSE(player.IsVisible(std::string(kPicture) + "videoPlayer"));
    EXPECT_TRUE(player.IsVisible(std::string(kPicture) + "imgIcon"));
}

TEST(OfferPopUp, ItsStaffButtonOpensTheMemberThatTheRowGives) {
    Player player = Shopper();
    OpenOffer(player, "SP0205");
    EXPECT_FALSE(player.IsVisible("IAPInfoPanel/btnStaffInfo"));
    player.Tap("IAPInfoPanel/btnClose");

    OpenOffer(player, products::kStaffPack);
    const std::string name = player.TextOf("IAPInfoPanel/line/txtName");
    player.Tap("IAPInfoPanel/btnStaffInfo");
    player.Step(0.5s);
    EXPECT_TRUE(player.IsOpen("StaffSpecificPanel"));
    EXPECT_EQ(player.Find<StaffSpecificPanel>().txtName->PlainText(), name);
}

// The pop-up keeps time with the save's clocks: the offer's time left on the expires-in line, gone with the offer; the
// rest before a row can be bought again on the pop-up and its tile copy, and the row buyable once it is over.
TEST(OfferPopUp, KeepsTimeWithTheOfferAndItsRest) {
    Player player = Shopper();
    Saved().iapCountdownInventory.Add(kBundleWithClock, 8.5f);
    Saved().iapCountdownInventory.Add("SP0203", 1.5f);  // another offer's end changes nothing here
    OpenOffer(player, kBundleWithClock);
    EXPECT_TRUE(player.IsVisible("IAPInfoPanel/objCountdown"));
    EXPECT_THAT(player.TextOf("IAPInfoPanel/expireCountdownTimer"), testing::StartsWith("Expires in: "));
    const std::string atOpen = player.TextOf("IAPInfoPanel/expireCountdownTimer");
    player.Step(2s);
    EXPECT_TRUE(player.IsOpen("IAPInfoPanel"));
    EXPECT_NE(player.TextOf("IAPInfoPanel/expireCountdownTimer"), atOpen) << "it counts down";
    player.Step(8s);
    EXPECT_FALSE(player.IsOpen("IAPInfoPanel")) << "the offer ran out";
    player.Tap("IAPPanel/closeButton");

    Saved().iapCooldownInventory.Add(products::kFollowUpPack, 4.5f);
    OpenOffer(player, products::kFollowUpPack);
    EXPECT_TRUE(player.IsVisible("IAPInfoPanel/objCooldown"));
    const auto& copy = player.Find<IAPContent>("IAPInfoPanel/toParentIAPContent/tile");
    EXPECT_EQ(copy.txtCooldownTimer->Text(), player.TextOf("IAPInfoPanel/txtCooldownTimer"));
    player.Step(5s);
    EXPECT_FALSE(player.IsVisible("IAPInfoPanel/objCooldown"));
    EXPECT_TRUE(player.CanTap("IAPInfoPanel/btnShop"));
    EXPECT_TRUE(player.CanTap(std::string(kTileCopy) + "buy"));
}

// No tile opens a video row's pop-up; the game may still offer one.
TEST(OfferPopUp, PricesAVideoRowWithItsCostByTheVideoMark) {
    Player player = Shopper();
    player.Find<IAPInfoPanel>().ManualShow(products::kVideoChest);
    player.Step(0.5s);

    EXPECT_EQ(player.TextOf("IAPInfoPanel/txtRealPrice"), products::Find(products::kVideoChest)->PurchaseCost);
    EXPECT_TRUE(player.IsVisible("IAPInfoPanel/btnShop/objAds"));
    EXPECT_FALSE(player.IsVisible("IAPInfoPanel/btnShop/objCurrencyIcon"));
    EXPECT_EQ(player.TextOf(std::string(kTileCopy) + "txtNewPrice"),
              engine::Term("txt_panel_coin_booster_content_watch_ads_00"));
}

// A line that showed a booster's tier keeps no trace of it once it shows another reward.
TEST(OfferPopUp, ALineShowsNoBoosterFigureLeftFromTheOfferBefore) {
    Player player = Shopper();
    const auto figures = [&] {
        std::vector<std::string> shown;
        for (const Driver::Widget& text : player.Drive().Texts()) {
            if (text.path.find("/IAPInfoPanel/") != std::string::npos &&
                text.path.ends_with("/txtCoinBoosterMultiplier"))
                shown.push_back(text.path);
        }
        return shown;
    };
    OpenOffer(player, products::kStarterPack);
    EXPECT_THAT(figures(), testing::SizeIs(1)) << "its booster's";
    player.Tap("IAPInfoPanel/btnClose");
    OpenOffer(player, kStaffBundle);
    EXPECT_THAT(figures(), testing::IsEmpty());
}

// The big chest is big beside its neighbours in the shop; a pop-up shows it as a chest tile like the others.
TEST(OfferPopUp, ShowsTheBigChestAsAChestTile) {
    Player player = Shopper();
    player.Find<IAPInfoPanel>().ManualShow(products::kBigChest);
    player.Step(0.5s);
    ASSERT_TRUE(player.IsOpen("IAPInfoPanel"));

    const auto cardOf = [&](const std::string& path) { return player.Find<engine::Image>(path).box.fill; };
    const auto copy = cardOf(std::string(kTileCopy) + "tile");
    EXPECT_EQ(copy, cardOf("IAPPanel/SP0603"));
    EXPECT_NE(copy, cardOf(std::string("IAPPanel/") + products::kBigChest));
}

TEST(OfferPopUp, TheBuyButtonOfItsTileCopyBuysThroughThePopUp) {
    Player player = Shopper();
    std::vector<std::string> bought;
    engine::Referable listener;
    IAPInfoPanel::onBought.Add(&listener, [&](const IAPContentData& row, engine::Vec3) { bought.push_back(row.UID); });
    OpenOffer(player, products::kFollowUpPack);

    player.Tap(std::string(kTileCopy) + "buy");
    player.Tap("ServiceDialog/buyButton");
    player.Step(0.5s);

    EXPECT_THAT(bought, testing::ElementsAre(products::kFollowUpPack));
    EXPECT_FALSE(player.IsOpen("IAPInfoPanel"));
    EXPECT_EQ(CollectAll(player), 1);
}

}  // namespace
}  // namespace velmora
