/*
 * Plays the shop through taps, store answers and passing time, then checks what was charged,
 * granted, shown and saved. A test starts from Shopper(), whose save holds kGems, and steps game
 * time between taps so that windows can open and payouts arrive. A purchase runs from a tile's buy
 * button through the store's sheet, a video or a gem charge to the Collect window, and the gem
 * reward is not in the balance before Collect. Settings, design rows and store behaviour are
 * changed in place, so the order of those changes and of the taps matters.
 */
#include "liveops/events/Event_Panel.h"
#include "liveops/mail/Mail_Box_Panel.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/UiRect.h"
#include "progression/quests/QuestPanel.h"
#include "rewards/lootbox/LootBoxPanel.h"
#include "shop/Shopper.h"
#include "shop/offers/IAPInfoPanel.h"
#include "shop/offers/IAPOfferContent.h"
#include "shop/panel/IAPGroupContent.h"
#include "shop/store/IAPController.h"
#include "shop/tiles/IAPContent.h"
#include "shop/tiles/ProductReward.h"
#include "ui/panels/UI_Panel.h"
#include "world/World.h"
#include "world/structures/Structures.h"

namespace velmora {
namespace {

// The parameter is a row's UID. It doubles as the test's name, so it must be unique and hold only
// characters that GoogleTest accepts in names.
class EveryProduct : public testing::TestWithParam<std::string> {};

// Kept by hand, and checked against the catalogue in the test below: these 25 rows and the gift
// make 26 rows in use.
const std::vector<std::string> kSold{"SP0202", "SP0205", "SP8000", "SP0200", "SP0203", "SP0204", "SP0000",
                                     "SP0001", "SP0002", "SP0003", "SP0004", "SP0005", "SP0400", "SP0301",
                                     "SP0302", "SP0303", "SP0300", "SP0100", "SP0101", "SP0102", "SP0602",
                                     "SP0603", "SP0605", "SP9998", "SP9997"};

// Buys one row by its own means, walks through the windows that its rewards open, then restarts
// and compares the save with the row. The taps after payment follow the order in which those
// windows come, so a new kind of reward needs its tap in the right place.
TEST_P(EveryProduct, IsPaidItsOwnWayAndGrantedAsItsRowSays) {
    Player player = Shopper();
    // A copy, so the expectations stay the same through the restart further down.
    const IAPContentData row = *products::Find(GetParam());
    // Taking a row into use without adding it to kSold fails here, so no row on sale goes
    // untested.
    ASSERT_EQ(std::ranges::count(products::All(), true, &IAPContentData::Use), kSold.size() + 1);  // and the gift
    // SP9997 is not on sale while the timed offer still runs, so that offer is ended before the
    // shop is opened.
    if (row.UID == "SP9997") Saved().iapCountdownInventory.Expired(products::kTimedNoAds);
    // The event's section is built only in event time, so the panel is built again once the flag
    // is set.
    if (row.UID == products::kEventPack) {
        Event_Panel::isInEventTime = true;
        player.Find<IAPPanel>().Initialize();
    }
    const float hearts = Number(Saved().heartCurrency);
    const float cards = Cards();
    // Only a gem row lowers the balance; for one that costs 200 this would be 900 - 200 = 700, and
    // for money or a video it stays 900.
    const float gemsLeft = kGems - (row.PurchaseType == PurchaseType::Gem ? products::CostOf(row) : 0);

    TapInShop(player, row.UID + "/buy");
    if (row.PurchaseType == PurchaseType::IAP) {
        // The store's sheet says what is being bought.
        for (const ProductReward& reward : RewardsOf(row)) {
            // The sheet names a currency reward by its description, which carries the amount, and
            // other rewards by name.
            EXPECT_TRUE(player.Sees(reward.kind == ProductReward::Kind::Currency ? reward.description : reward.name));
        }
        player.Tap("ServiceDialog/buyButton");
    }
    if (row.PurchaseType == PurchaseType::WatchVideo) {
        // Long enough for the video to reach the point where its close button can be tapped.
        player.Step(31s);
        player.Tap("Fake_Ad_Panel/btnClose");
    } else {
        player.Step(0.5s);
        // The price is already gone here, while the row's own gems are still to come.
        EXPECT_EQ(Gems(), gemsLeft) << "nothing is granted before Collect";
        const SuperBigFloat coins = player.Coins();
        // CoinReward is counted in seconds of park income, so the coins gained are divided by the
        // income. With an income of 50, a reward of 3600 should add about 180000 coins; the margin
        // of 10 seconds covers what the park earns between the two readings.
        const float income = AsFloat(player.Find<World>().GetIdleEarning(true));
        player.Tap(kCollect);
        player.StepFrames();
        const float seconds = AsFloat(player.Coins().Minus(coins)) / income;
        EXPECT_NEAR(seconds, row.CoinReward, 10) << "the park earns a little meanwhile";
    }
    // A staff member or a structure adds a further step to the payout window, and it has to be
    // passed before a chest or the daily deal's window can be dealt with.
    if (!row.StaffReward.empty() || !row.StructureReward.empty()) player.Tap("IAPFlowPanel/btnThirdPhase");
    if (!row.ChestReward.empty()) FinishLootBox(player);
    if (products::IsDailyDeal(row)) player.Tap("DailyRewardPanel/btnContinue");
    player.Step(0.2s);
    EXPECT_EQ(player.IsOpen("CoinBoosterPanel"), !row.BoosterReward.empty());
    if (!row.StructureReward.empty()) {
        EXPECT_FALSE(player.Find<Structures>(row.StructureReward).IsLock());
    }

    // The game starts again from its save, so what follows checks what was kept and not just what
    // was in memory.
    player.Kill();
    // The UID of a paid row stays here until it is collected; one left behind would mean a payout
    // still owed.
    EXPECT_EQ(Saved().unCollect_IAP_UID, "");
    EXPECT_EQ(Gems(), gemsLeft + row.GemReward);
    EXPECT_EQ(Cards() > cards, !row.ChestReward.empty());
    // A chest can hold hearts of its own, so the exact count is known only for rows without one.
    if (row.ChestReward.empty()) {
        EXPECT_EQ(Number(Saved().heartCurrency), hearts + row.HeartReward);
    }
    EXPECT_TRUE(row.BoosterReward.empty() || Saved().coinBoosterInventory.GetData(row.BoosterReward));
    EXPECT_TRUE(row.StaffReward.empty() || Saved().staffInventory.GetData(row.StaffReward));
    EXPECT_TRUE(row.StructureReward.empty() ||
                Saved().inventorySaveStructures.GetStructureSaveData(row.StructureReward));
    EXPECT_EQ(Saved().isNoAds, row.StoreType == StoreType::NoAds);
    // A row that can be bought just once has left the shop by the next start.
    EXPECT_EQ(player.Find<IAPPanel>().FindTile(row.UID) != nullptr, row.IsConsumable);
}

INSTANTIATE_TEST_SUITE_P(Shop, EveryProduct, testing::ValuesIn(kSold), [](const auto& test) { return test.param; });

// SP0000 is bought with money and pays gems, so an unchanged balance shows that nothing was
// granted.
TEST(Shop, APurchaseThatGoesWrongCostsNothingAndLeavesTheShopUsable) {
    Player player = Shopper();
    // One player goes through these in order and nothing is undone between them: the first two
    // need a willing store, and the later ones leave it failing, silent, without products and at
    // last offline.
    const std::pair<const char*, std::function<void()>> mishaps[]{
        {"cancelled",
         [&] {
             TapInShop(player, "SP0000/buy");
             EXPECT_TRUE(player.Sees("No money is charged"));
             player.Tap("ServiceDialog/cancelButton");
         }},
        {"backed out of",
         [&] {
             TapInShop(player, "SP0000/buy");
             player.Back();
         }},
        {"declined",
         [&] {
             TheStore().atPurchase = TestStore::Behaviour::Fail;
             PayFor(player, "SP0000");
         }},
        {"unanswered",
         [&] {
             // The store never answers, yet the tile must be free to tap again a second later.
             TheStore().atPurchase = TestStore::Behaviour::Silent;
             PayFor(player, "SP0000");
         }},
        {"unavailable",
         [&] {
             for (auto& product : TheStore().products) product.isAvailable = false;
             TapInShop(player, "SP0000/buy");
         }},
        {"offline", [&] {
             player.SetOnline(false);
             TapInShop(player, "SP0000/buy");
             player.Tap("No_Internet_Panel/okayButton");
         }}};

    for (const auto& [name, happen] : mishaps) {
        SCOPED_TRACE(name);
        happen();
        player.Step(1s);
        EXPECT_EQ(Gems(), kGems);
        // This also fails if a sheet or a waiting window is left lying over the tile.
        EXPECT_TRUE(player.CanTap("IAPPanel/SP0000/buy"));
    }
}

// A store that reports failure and one that never answers must look the same to the player: money
// rows show the last known price and ask for a connection, while gem rows sell as usual.
TEST(Shop, SellsForGemsWhenTheStoreDoesNotStart) {
    for (const char* start : {"fail", "silent"}) {
        // The doubled braces are fmt's escape, so the settings read {"store": {"start": "fail"}}.
        Player player = Shopper({.settings = fmt::format(R"({{"store": {{"start": "{}"}}}})", start)});
        TapInShop(player, "SP0000/buy");
        player.Tap("No_Internet_Panel/okayButton");
        // The price that the store gave at an earlier start.
        const std::string& sku = Design().data.iapData.GetIAPContentData("SP0000")->Sku;
        EXPECT_EQ(player.TextOf("IAPPanel/SP0000/txtNewPrice"),
                  Saved().iapOfflineCatalogInventory.GetSku(sku)->localizedPriceString);

        TapInShop(player, "SP0100/buy");
        EXPECT_EQ(CollectAll(player), 1);
    }
}

// The first start takes the delivery without showing it, the second shows the gift, and the third
// gets the same delivery again and must ignore it. That leaves 900 + 100 = 1000 gems, not 1100.
TEST(Shop, PaysThePreRegistrationGiftOnceInItsOwnWindowAtTheNextStart) {
    Player player = Shopper();
    for (int start = 0; start < 3; ++start) {
        LeaveUnconfirmed({"velmora_preregisteration"});
        player.Kill();
        // The gift never comes through the ordinary Collect window.
        EXPECT_EQ(CollectAll(player), 0);
        ASSERT_EQ(player.IsOpen("Pre_Registration_Panel"), start == 1);
        if (start != 1) continue;
        player.Tap("Pre_Registration_Panel/btnCollectContinue");
        // Writes the collected gift down before the next Kill, so the third start knows of it.
        Save().Save(true);
    }
    EXPECT_EQ(Gems(), kGems + 100);
}

// Each deal runs 30 days, so two make 60. The gems of the first day, 30, are paid once, and the
// second Collect must not open a daily window with nothing in it.
TEST(Shop, ASecondDailyDealAddsItsDaysAndShowsNoEmptyPayout) {
    Player player = Shopper();
    // Both come by mail, so no price is charged, and both are waiting before the first is
    // collected.
    for (int gift = 0; gift < 2; ++gift) Mail_Box_Panel::onGotIAP("SP0400");
    player.Tap(kCollect);
    player.Tap("DailyRewardPanel/btnContinue");
    player.Tap(kCollect);
    player.Step(1s);
    EXPECT_FALSE(player.IsOpen("DailyRewardPanel"));
    EXPECT_EQ(Saved().dailyRewardInventory.GetData("SP0400")->maxDay, 60);
    EXPECT_EQ(Gems(), kGems + 30);
}

// Closing the question must cost nothing and leave nothing to collect; two different tiles are
// used so that the final balance shows which one was charged.
TEST(Shop, AsksBeforeSpendingGemsWhereTheSettingsSaySo) {
    Player player = Shopper({.settings = R"({"shop": {"confirmGems": true}})"});
    TapInShop(player, "SP0100/buy");
    player.Tap("Confirm_Purchase_Panel/closeButton");
    EXPECT_EQ(Gems(), kGems);

    TapInShop(player, "SP0101/buy");
    player.Tap("Confirm_Purchase_Panel/btnConfirm");
    EXPECT_EQ(CollectAll(player), 1);
    EXPECT_EQ(Gems(), kGems - products::CostOf(*products::Find("SP0101")));
}

// An offer that runs out while the player is asked rebuilds the shop under the question: the yes still buys.
TEST(Shop, AYesToSpendingGemsBuysThoughTheShopWasRebuiltMeanwhile) {
    Player player = Shopper({.settings = R"({"shop": {"confirmGems": true}})"});
    TapInShop(player, "SP0101/buy");
    // A Ref turns empty when its object is destroyed, which is how the test tells that the tile
    // was replaced.
    const engine::Ref<IAPContent> asked = player.Find<IAPPanel>().FindTile("SP0101");
    // An offer with half a second left runs out within the 1.5 seconds stepped next, and that
    // rebuilds the shop.
    Saved().iapCountdownInventory.Add("SP0203", 0.5f);
    player.Step(1.5s);
    ASSERT_FALSE(asked) << "the shop was rebuilt";

    player.Tap("Confirm_Purchase_Panel/btnConfirm");
    EXPECT_EQ(CollectAll(player), 1);
    EXPECT_EQ(Gems(), kGems - products::CostOf(*products::Find("SP0101")));
}

// SP0205 and SP0603 both hold the box LB01. A box won in a quest must be announced as SP0603, the
// row that sells it by itself.
TEST(Shop, OpensAQuestsBoxAndNotTheBundleThatHoldsOne) {
    Player player = Shopper();
    Heard heard;
    QuestPanel::onLootBoxGained("LB01");
    player.Tap(kCollect);
    FinishLootBox(player);
    EXPECT_THAT(heard.boxes, testing::ElementsAre("SP0603"));
    EXPECT_EQ(Gems(), kGems);

    // Until the tutorial is done the shop lists no chest, and the box still opens.
    Saved().isTutorialSuccess = false;
    // Builds the shop again so that it takes in the changed tutorial flag; the assertion makes
    // sure the chest's tile is really gone.
    player.Find<IAPPanel>().Initialize();
    ASSERT_FALSE(player.Find<IAPPanel>().FindTile("SP0603"));
    QuestPanel::onLootBoxGained("LB01");
    player.Tap(kCollect);
    FinishLootBox(player);
    EXPECT_THAT(heard.boxes, testing::ElementsAre("SP0603", "SP0603"));

    // With loot boxes switched off, a box from a quest leads to no payout at all.
    Tuning().isNotUseLootBoxSystem = true;
    QuestPanel::onLootBoxGained("LB01");
    EXPECT_EQ(CollectAll(player), 0);
}

// The rest of a bundle's payout waits for its box to close, and must not depend on the box sending
// hearts.
TEST(Shop, FinishesOnceWhenTheBoxClosesThoughItHeldNoHearts) {
    Player player = Shopper();
    const auto box = Design().GetLootBoxData("LB01");
    // A range of 0 to 0 leaves the box without hearts. The design row itself is changed, so this
    // has to come before the purchase.
    box->HeartMin = box->HeartMax = 0;
    Heard heard;
    PayFor(player, "SP0205");
    player.Tap(kCollect);
    player.Step(1s);
    EXPECT_EQ(heard.flights, 0);

    FinishLootBox(player);
    player.Step(0.2s);
    EXPECT_EQ(heard.flights, 2) << "the booster and the gems";
    // Hearts announced after the payout has finished must not start it a second time.
    LootBoxPanel::onRewardSendPosition({}, 5, CurrencyType::heart, false, 0);
    player.Step(0.2s);
    EXPECT_EQ(heard.flights, 2);
}

TEST(Shop, TheVideoChestRestsAfterItsLastVideoAndRefillsWithTheShopClosed) {
    Player player = Shopper();
    // No video is played, so the chest opens straight after the tap.
    Tuning().isAlwaysSkipWatchAds = true;
    // Leaves a single video, so the purchase below uses up the last one and starts the rest.
    Saved().iapAmountInventory.Add(products::kVideoChest, 1, false);
    TapInShop(player, "SP0602/buy");
    FinishLootBox(player);
    EXPECT_TRUE(player.IsVisible("IAPPanel/SP0602/objCooldown"));
    EXPECT_FALSE(player.CanTap("IAPPanel/SP0602/buy"));
    player.Tap("IAPPanel/closeButton");

    // The pop-up is a second way to the same chest and must respect the rest too.
    player.Find<IAPInfoPanel>().ManualShow(products::kVideoChest);
    player.Tap("IAPInfoPanel/btnShop");
    player.Step(0.2s);
    EXPECT_FALSE(player.IsOpen("LootBoxPanel"));

    // The shop is not opened after this start, so the refill to 3 cannot depend on its tiles.
    player.Restart(5h);
    player.Step(0.2s);
    EXPECT_EQ(products::CooldownLeft(products::kVideoChest), 0);
    EXPECT_EQ(Saved().iapAmountInventory.GetData(products::kVideoChest)->amount, 3);
}

TEST(Shop, APopUpsGemPriceLeftEmptyIsFree) {
    Player player = Shopper();
    // Changed after the start but before the pop-up is shown, which reads the price then.
    products::Find("SP0301")->PurchaseCost = "";
    player.Find<IAPInfoPanel>().ManualShow("SP0301");
    player.Step(0.5s);
    EXPECT_EQ(player.TextOf("IAPInfoPanel/txtRealPrice"), "Free");

    player.Tap("IAPInfoPanel/btnShop");
    EXPECT_EQ(CollectAll(player), 1);
    EXPECT_EQ(Gems(), kGems);
}

TEST(Shop, AVideoPaysForTheTileTappedThoughTheShopWasRebuiltDuringIt) {
    Player player = Shopper();
    Heard heard;
    TapInShop(player, "SP0602/buy");
    // Replaces the tapped tile while its video is running; the reward must still be for SP0602.
    player.Find<IAPPanel>().Initialize();
    player.Step(31s);
    player.Tap("Fake_Ad_Panel/btnClose");
    FinishLootBox(player);
    EXPECT_THAT(heard.boxes, testing::ElementsAre("SP0602"));
}

// Playing, being away and being shut down all use up an offer's time.
TEST(Shop, OffersCountDownAcrossTimeAwayAndThenGoForGood) {
    Player player = Shopper();
    const float before = products::OfferTimeLeft(products::kStarterPack);
    player.Step(10s);
    player.Away(10h);
    player.Restart(20h);
    player.Step(0.2s);
    // 10 hours away and 20 hours shut down make 30 hours, and the 10 seconds played come on top.
    // The margin covers the short steps in between.
    EXPECT_NEAR(products::OfferTimeLeft(products::kStarterPack), before - 30 * 3600 - 10, 5);
    // Whole hours, rounded down: 150000 seconds are 41 hours, shown as "1d 17h".
    const auto hoursLeft = static_cast<int>(products::OfferTimeLeft(products::kStarterPack)) / 3600;
    ASSERT_GE(hoursLeft, 24);
    EXPECT_EQ(player.TextOf("starterOffer/txtTimer"), fmt::format("{}d {}h", hoursLeft / 24, hoursLeft % 24));
    EXPECT_FALSE(player.Find<IAPPanel>().FindTile("SP9997"));

    // With this the offer has had 78 hours, so its button and tile are gone and SP9997 is listed
    // instead.
    player.Restart(48h);
    player.Step(0.2s);
    EXPECT_FALSE(player.IsVisible("starterOffer/btnTap"));
    EXPECT_FALSE(player.Find<IAPPanel>().FindTile(products::kStarterPack));
    EXPECT_TRUE(player.Find<IAPPanel>().FindTile("SP9997"));
}

TEST(Shop, WearsABadgeUntilItIsOpenedAndOpensAtTheSectionAskedFor) {
    Player player = Shopper();
    EXPECT_TRUE(player.IsVisible("smallNotificationIAP/dot"));
    player.Tap("btnIAP");
    player.Tap("IAPPanel/closeButton");
    EXPECT_FALSE(player.IsVisible("smallNotificationIAP/dot"));

    // Nothing is scrolled by the test here, so the chest can be tapped only if the shop moved to
    // its section by itself.
    player.Find<IAPPanel>().OnIAPShopChestTap();
    player.Step(1s);
    EXPECT_TRUE(player.CanTap("IAPPanel/SP0603/buy"));
}

TEST(Shop, ABoosterCardsShopButtonOpensTheShopWithItsBoostersInTheMiddle) {
    Player player = Shopper();
    player.Tap("btnCoinBooster");
    player.Step(0.5s);
    player.Reveal("CoinBoosterPanel/BC04");
    player.Tap("CoinBoosterPanel/BC04/shopButton");
    player.Step(1s);

    const auto& shop = player.Find<IAPPanel>();
    // Compares centres on the screen, since the section and the scroll area have different
    // parents.
    const auto middleOf = [](const engine::Object& object) {
        return engine::UiRect::Of(object)->ScreenRect().Center().y;
    };
    EXPECT_NEAR(middleOf(shop.groupBoosterContent->GetObject()), middleOf(shop.scrollRect->GetObject()), 1);
    // Strictly between the ends, so the section was scrolled to and the list is not just resting
    // at its top or bottom.
    EXPECT_GT(shop.scrollRect->NormalizedPosition(), 0);
    EXPECT_LT(shop.scrollRect->NormalizedPosition(), 1);
    EXPECT_TRUE(player.CanTap("IAPPanel/SP0301/buy"));
}

// With 0 gems the tap leads to a pack sold for money. The 500 gems at the end are the whole pack:
// the chest first asked for is not bought along with it.
TEST(Shop, OffersAPackThatCoversThePriceWhenGemsAreShort) {
    Player player = Shopper();
    Saved().hardCurrency.Spend(kGems);
    TapInShop(player, "SP0605/buy");
    player.Tap("CannotBuyPanel/iapContentLeftSide/buy");
    player.Tap("ServiceDialog/buyButton");
    EXPECT_EQ(CollectAll(player), 1);
    EXPECT_EQ(Gems(), 500);
    EXPECT_FALSE(player.IsOpen("CannotBuyPanel"));
}

// A button may be laid out with no timer: it opens its offer all the same, and its offer's clock runs on without it.
TEST(Shop, AnOfferButtonWithoutATimerStillOpensItsOffer) {
    Player player = Shopper({.online = false});
    auto& button = player.Find<IAPOfferContent>("noAdsOffer");
    // Removes both the timer and the references to it, as in a layout that never had one, before
    // the player goes online.
    button.objTimer->Destroy();
    button.objTimer = {};
    button.txtTimer = {};

    player.SetOnline(true);
    player.Step(2s);
    player.Tap("noAdsOffer/btnTap");
    EXPECT_TRUE(player.IsOpen("NoAdsPanel"));
}

// A row's price by its uid: the store's while it is there, else the workbook's, which is "Free" for a row that has
// none; nothing for a uid that no row has.
TEST(Shop, TellsTheBridgeARowsPriceByItsUid) {
    // Pairs of a UID and the price expected for it, where "" stands for no row.
    struct Case {
        bool isStoreThere;
        std::vector<std::pair<const char*, const char*>> prices;
    };
    const Case cases[] = {
        {false, {{"SP0001", "2.99"}, {"SP0000", "Free"}, {"SP0099", ""}}},
        {true, {{"SP0001", "$2.99"}, {"SP0099", ""}}},
    };
    for (const auto& [isStoreThere, prices] : cases) {
        SCOPED_TRACE(isStoreThere ? "with the store" : "without the store");
        Player player =
            Shopper({.online = isStoreThere, .beforeBoot = [] { products::Find("SP0000")->PurchaseCost.clear(); }});
        // The save may hold prices from an earlier start, which would be shown in place of the
        // workbook's.
        Saved().iapOfflineCatalogInventory = {};
        const IAPController& bridge = player.Find<IAPController>();
        for (const auto& [uid, price] : prices) EXPECT_EQ(bridge.GetContentRealPrice(uid), price) << uid;
    }
}

TEST(Shop, APopUpSellsWhatItShowsAndRecordsOnlyWhatItShowed) {
    Player player = Shopper();
    auto& popUp = player.Find<IAPInfoPanel>("IAPInfoPanel");
    auto& recorded = Saved().unseenInventory.forceShowIAPInfoData;
    // SP0205 counts as shown already, so asking for it again must do nothing.
    recorded.Add("SP0205");
    player.Tap("noAdsOffer/btnTap");
    player.Tap("NoAdsPanel/btnClose");
    popUp.ForceShow("SP0204");

    popUp.ForceShow("SP0205");
    // SP9997 is asked for while SP0204 is still up, so it is not shown and must not be recorded as
    // seen.
    popUp.ForceShow("SP9997");
    EXPECT_TRUE(recorded.IsSeen("SP0204"));
    EXPECT_FALSE(recorded.IsSeen("SP9997"));

    player.Tap("IAPInfoPanel/btnShop");
    player.Tap("ServiceDialog/buyButton");
    player.Step(0.2s);
    // Paid but not collected yet, so the save still names the row, and it must be the one on
    // screen.
    EXPECT_EQ(Saved().unCollect_IAP_UID, "SP0204");
    EXPECT_FALSE(player.IsOpen("IAPInfoPanel"));
}

TEST(Shop, TheBackKeyStillClosesAPopUpAfterACancelledPurchase) {
    Player player = Shopper();
    TapInShop(player, "SP0205/btnInfo");
    player.Tap("IAPInfoPanel/btnShop");
    player.Step(0.5s);
    // The first Back closes only the store's sheet; the pop-up stays and must react to the next
    // Back.
    player.Back();
    player.Step(0.5s);
    EXPECT_TRUE(player.CanTap("IAPInfoPanel/btnShop"));

    player.Back();
    EXPECT_THAT(player.Drive().Windows(), testing::ElementsAre("IAPPanel"));
}

TEST(Shop, TheEventSectionIsThereOnlyWhileAnEventRuns) {
    // Each case gets its own player, since live events are chosen at the start.
    for (const bool isLive : {false, true}) {
        Player player = Shopper({.liveOps = isLive});
        player.Step(2s);
        EXPECT_EQ(player.Find<IAPPanel>().FindTile(products::kEventPack) != nullptr, isLive);
        if (!isLive) continue;

        PayFor(player, products::kEventPack);
        EXPECT_EQ(CollectAll(player), 1);
        // Once its pack is bought, the section goes even though the event still runs.
        EXPECT_FALSE(player.IsVisible("groupEventSeasonContent"));
        EXPECT_TRUE(Event_Panel::HasVipBundle());
    }
}

}  // namespace
}  // namespace velmora
