/*
 * Plays the shop through its real windows on a mid-game save and checks gems, cards and
 * possessions afterwards. Shopper() starts such a game with a known gem balance, TapInShop and
 * PayFor buy through the tiles and the store's sheet, and CollectAll takes whatever payouts are
 * waiting. Much of the work is about interruption: the store is told to fail or stay silent, its
 * ledger file is rewritten, or the game is killed between payment, delivery and Collect, and the
 * balance must still come out right. The game and its store are shared globals, so a store
 * behaviour set in one step lasts into the next until something changes it.
 */
#include "app/drive/TutorialPlay.h"
#include "core/design/Database.h"
#include "core/save/PlayerSave.h"
#include "liveops/events/Event_Panel.h"
#include "liveops/mail/Mail_Box_Panel.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "progression/quests/QuestPanel.h"
#include "rewards/lootbox/LootBoxPanel.h"
#include "shop/catalogue/Products.h"
#include "shop/offers/IAPInfoPanel.h"
#include "shop/panel/IAPPanel.h"
#include "shop/records/UncollectedPurchases.h"
#include "shop/store/IAPController.h"
#include "shop/tiles/IAPContent.h"
#include "standins/TestStore.h"
#include "support/Player.h"
#include "ui/panels/UI_Panel.h"
#include "world/World.h"
#include "world/structures/Structures.h"

namespace velmora {
namespace {

using products::PurchaseType;
using products::StoreType;

// Starting balance that Shopper writes into the save; expected totals are built from it, so a
// purchase of SP0000 should end at 980.
constexpr float kGems = 900;
constexpr float kPinchOfGems = 80;  // SP0000
constexpr const char* kCollect = "IAPFlowPanel/btnCollect";

// Sets its own editSave over any the caller passed, so only the other options, such as settings,
// platform or liveOps, can vary between tests. Recording the timed no-ads offer in
// forceShowIAPInfoData before the start keeps it from counting as an offer not yet shown.
Player Shopper(PlayerOptions options = {}) {
    options.editSave = [](PlayerData& save) {
        save.hardCurrency.Clone(kGems);
        save.unseenInventory.forceShowIAPInfoData.Add(products::kTimedNoAds);
    };
    return Player::From("mid-game", std::move(options));
}

// The cast is to a reference, so a test running against another kind of store stops with
// std::bad_cast instead of reading a null pointer.
TestStore& TheStore() {
    return dynamic_cast<TestStore&>(*engine::Store::current);
}

// Rounding to a whole number lets the tests compare currency with EXPECT_EQ although the game
// keeps it in a floating type.
float Number(const SuperBigFloat& amount) {
    return std::round(SuperBigFloat::ToFloat(amount));
}

float Gems() {
    return Number(Saved().hardCurrency);
}

// Adds up the cards of all staff members, because a box rolls its contents: a test can tell that
// cards arrived without knowing whose they are.
float Cards() {
    float cards = 0;
    for (const auto& held : Saved().staffCardInventory.datas) cards += Number(held.amount);
    return cards;
}

// Can be called from the park, from the settings window or with the shop already open. The
// settings are closed first since they would cover the shop button, and the tile is brought into
// view before the tap because the shop's list is longer than the screen.
void TapInShop(Player& player, const std::string& path) {
    if (player.IsOpen("SettingPanel")) player.Tap("SettingPanel/closeButton");
    if (!player.IsOpen("IAPPanel")) player.Tap("btnIAP");
    player.Step(0.4s);
    player.Reveal("IAPPanel/" + path);
    player.Tap("IAPPanel/" + path);
}

// Only for products sold for real money: it confirms on the store's sheet, which a gem purchase
// does not open. What happens after that depends on the store's atPurchase setting.
void PayFor(Player& player, const std::string& uid) {
    TapInShop(player, uid + "/buy");
    player.Tap("ServiceDialog/buyButton");
}

// Collects whatever is on offer, and says how many there were.
int CollectAll(Player& player) {
    int count = 0;
    // Waits up to 1.5 seconds of game time for each payout, so one that follows another is still
    // found. With two waiting, two waits succeed, the third runs out and the result is 2; with
    // none, it is 0 after a single wait.
    for (; player.StepUntil([&] { return player.CanTap(kCollect); }, 1.5s); ++count) player.Tap(kCollect);
    return count;
}

void FinishLootBox(Player& player) {
    // The number of taps a reveal takes depends on what was rolled, so it taps until the button
    // shows. The limit of 40 taps, 20 seconds of game time, turns a stuck reveal into a failed
    // test instead of an endless loop.
    for (int tap = 0; tap < 40 && !player.CanTap("LootBoxPanel/btnCollect"); ++tap) {
        player.Touch({270, 480});
        player.Step(0.5s);
    }
    player.Tap("LootBoxPanel/btnCollect");
}

void Restore(Player& player) {
    if (player.IsOpen("IAPPanel")) player.Tap("IAPPanel/closeButton");
    if (!player.IsOpen("SettingPanel")) player.Tap("btnSetting");
    player.Tap("SettingPanel/btnRestoreIAP");
}

// As if the player had paid, and the store had not heard back from the game. It delivers them at the next start.
void LeaveUnconfirmed(const std::vector<std::string>& skus) {
    std::vector<std::string> entries;
    for (const std::string& sku : skus) {
        // The transaction id is the position in the list, padded to 20 digits. The same product
        // listed twice is therefore two transactions, while calling this again with the same list
        // repeats the old ids, which is how the tests imitate a store that delivers something
        // again.
        entries.push_back(fmt::format(R"({{"id": "{:020}", "productId": "{}"}})", entries.size(), sku));
    }
    engine::Files::Write(engine::Files::DataPath("test-store.json"),
                         fmt::format(R"({{"unconfirmed": [{}]}})", fmt::join(entries, ",")));
}

// Counts what the shop announces.
struct Heard : engine::Referable {
    // UIDs of the boxes in the order they were announced, so a test can check which product was
    // opened as well as how many.
    std::vector<std::string> boxes;
    int flights = 0;

    Heard() {
        // Both callbacks capture this and are registered under it, so a Heard has to stay where it
        // was built for as long as it listens.
        IAPPanel::onLootBoxBought.Add(
            this, [this](const IAPContentData& chest, const std::string&, bool) { boxes.push_back(chest.UID); });
        IAPPanel::onRewardSendPosition.Add(this, [this] { ++flights; });
    }
};

class EveryProduct : public testing::TestWithParam<std::string> {};

// Has to name each row of the catalogue that is in use, except the pre-registration gift, which
// has a test of its own. The count at the top of EveryProduct fails when a row is added or
// withdrawn without a change here: 25 names go with 26 rows.
const std::vector<std::string> kSold{"SP0202", "SP0205", "SP8000", "SP0200", "SP0203", "SP0204", "SP0000",
                                     "SP0001", "SP0002", "SP0003", "SP0004", "SP0005", "SP0400", "SP0301",
                                     "SP0302", "SP0303", "SP0300", "SP0100", "SP0101", "SP0102", "SP0602",
                                     "SP0603", "SP0605", "SP9998", "SP9997"};

// One route for all products, steered by the row: its purchase type decides how it is paid, and
// its reward fields decide which windows follow. The windows are answered in the order the game
// opens them, so the order of these steps matters.
TEST_P(EveryProduct, IsPaidItsOwnWayAndGrantedAsItsRowSays) {
    Player player = Shopper();
    const IAPContentData row = *products::Find(GetParam());
    ASSERT_EQ(std::ranges::count(products::All(), true, &IAPContentData::Use), kSold.size() + 1);  // and the gift
    // SP9997 has no tile while the timed no-ads offer is still running, so that offer is ended
    // first.
    if (row.UID == "SP9997") Saved().iapCountdownInventory.Expired(products::kTimedNoAds);
    // The event pack is sold only during an event, and the tiles are built by Initialize, so the
    // flag must be set before the shop is rebuilt.
    if (row.UID == products::kEventPack) {
        Event_Panel::isInEventTime = true;
        player.Find<IAPPanel>().Initialize();
    }
    const float hearts = Number(Saved().heartCurrency);
    const float cards = Cards();
    // A gem price is taken at the moment of buying, before Collect, while a product paid with
    // money or a video leaves the balance at 900.
    const float gemsLeft = kGems - (row.PurchaseType == PurchaseType::Gem ? products::CostOf(row) : 0);

    TapInShop(player, row.UID + "/buy");
    if (row.PurchaseType == PurchaseType::IAP) player.Tap("ServiceDialog/buyButton");
    if (row.PurchaseType == PurchaseType::WatchVideo) {
        // The video must run to its end before its close button counts; this path goes straight to
        // the box and has no Collect step.
        player.Step(31s);
        player.Tap("Fake_Ad_Panel/btnClose");
    } else {
        player.Step(0.5s);
        EXPECT_EQ(Gems(), gemsLeft) << "nothing is granted before Collect";
        const SuperBigFloat coins = player.Coins();
        const float income = SuperBigFloat::ToFloat(player.Find<World>().GetIdleEarning(true));
        player.Tap(kCollect);
        player.StepFrames();
        // A coin reward is stated in seconds of idle income, so the coins gained are divided by
        // the income. For a row of 3600, anything from 3590 to 3610 passes.
        const float seconds = SuperBigFloat::ToFloat(player.Coins().Minus(coins)) / income;
        EXPECT_NEAR(seconds, row.CoinReward, 10) << "the park earns a little meanwhile";
    }
    if (!row.StaffReward.empty() || !row.StructureReward.empty()) player.Tap("IAPFlowPanel/btnThirdPhase");
    if (!row.ChestReward.empty()) FinishLootBox(player);
    if (products::IsDailyDeal(row)) player.Tap("DailyRewardPanel/btnContinue");
    player.Step(0.2s);
    EXPECT_EQ(player.IsOpen("CoinBoosterPanel"), !row.BoosterReward.empty());
    if (!row.StructureReward.empty()) {
        EXPECT_FALSE(player.Find<Structures>(row.StructureReward).IsLock());
    }

    // From here on the checks read what survived a kill, so a reward that was shown but not saved
    // fails.
    player.Kill();
    EXPECT_EQ(Saved().unCollect_IAP_UID, "");
    EXPECT_EQ(Gems(), gemsLeft + row.GemReward);
    EXPECT_EQ(Cards() > cards, !row.ChestReward.empty());
    // A box can hold hearts of its own in a rolled amount, so the exact heart count is checked
    // only for rows without one.
    if (row.ChestReward.empty()) {
        EXPECT_EQ(Number(Saved().heartCurrency), hearts + row.HeartReward);
    }
    EXPECT_TRUE(row.BoosterReward.empty() || Saved().coinBoosterInventory.GetData(row.BoosterReward));
    EXPECT_TRUE(row.StaffReward.empty() || Saved().staffInventory.GetData(row.StaffReward));
    EXPECT_TRUE(row.StructureReward.empty() ||
                Saved().inventorySaveStructures.GetStructureSaveData(row.StructureReward));
    EXPECT_EQ(Saved().isNoAds, row.StoreType == StoreType::NoAds);
    // A product that can be bought once loses its tile after the purchase; a consumable one keeps
    // it.
    EXPECT_EQ(player.Find<IAPPanel>().FindTile(row.UID) != nullptr, row.IsConsumable);
}

// The product's UID becomes the test's name, so a failure names the row, and a single product can
// be run with a filter.
INSTANTIATE_TEST_SUITE_P(Shop, EveryProduct, testing::ValuesIn(kSold), [](const auto& test) { return test.param; });

TEST(Shop, APurchaseThatGoesWrongCostsNothingAndLeavesTheShopUsable) {
    Player player = Shopper();
    // The cases run one after another in the same game, and the order is part of the test.
    // Withdrawing the products and going offline are not undone, so those two come last, after the
    // cases that need a store able to open its sheet.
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
        // Being able to tap the tile again shows that no window was left on top and that the
        // failed purchase does not block the next one.
        EXPECT_TRUE(player.CanTap("IAPPanel/SP0000/buy"));
    }
}

TEST(Shop, SellsForGemsWhenTheStoreDoesNotStart) {
    for (const char* start : {"fail", "silent"}) {
        // A fresh game for each way of not starting: one store reports failure, the other gives no
        // answer. Both must end in the same refusal for money, a plain price on the tile, and gem
        // purchases that still work.
        Player player = Shopper({.settings = fmt::format(R"({{"store": {{"start": "{}"}}}})", start)});
        TapInShop(player, "SP0000/buy");
        player.Tap("No_Internet_Panel/okayButton");
        EXPECT_EQ(player.TextOf("IAPPanel/SP0000/txtNewPrice"), "0.99");

        TapInShop(player, "SP0100/buy");
        EXPECT_EQ(CollectAll(player), 1);
    }
}

TEST(Shop, GrantsAPaidPurchaseExactlyOnceWheneverTheGameDies) {
    const auto ledger = [] { return engine::Files::DataPath("test-store.json"); };
    // Leaves the payment in the store's ledger with the game not told, the state after a
    // connection lost at the wrong moment.
    const auto payUnheard = [](Player& player) {
        TheStore().atPurchase = TestStore::Behaviour::Silent;
        PayFor(player, "SP0000");
        player.Step(0.1s);
    };
    // The store's file is put back as it was, so the game's confirmation never reached it.
    const auto payUnconfirmed = [&](Player& player) {
        payUnheard(player);
        // The ledger is read before the delivery, because the game confirms as soon as it has
        // saved the purchase and the entry would be gone. Writing the old text back makes the
        // store deliver the same transaction again at the next start, which the game has to
        // recognise as already taken.
        const std::string unconfirmed = *engine::Files::Read(ledger());
        TheStore().DeliverUnconfirmed();
        player.Step(0.1s);
        engine::Files::Write(ledger(), unconfirmed);
    };
    const std::pair<const char*, std::function<void(Player&)>> stages[]{{"paid, not delivered", payUnheard},
                                                                        {"saved, not confirmed", payUnconfirmed},
                                                                        {"collected, not confirmed",
                                                                         [&](Player& player) {
                                                                             payUnconfirmed(player);
                                                                             player.Tap(kCollect);
                                                                         }},
                                                                        {"waiting for Collect",
                                                                         [](Player& player) {
                                                                             PayFor(player, "SP0000");
                                                                             player.Step(0.5s);
                                                                             EXPECT_EQ(Saved().unCollect_IAP_UID,
                                                                                       "SP0000");
                                                                         }},
                                                                        {"killed again while offered",
                                                                         [&](Player& player) {
                                                                             // Here the purchase is delivered by the start after
                                                                             // this kill, and the loop below kills the game again
                                                                             // while its payout is on offer.
                                                                             payUnheard(player);
                                                                             player.Kill();
                                                                             player.Step(0.5s);
                                                                         }},
                                                                        {"just collected", [](Player& player) {
                                                                             PayFor(player, "SP0000");
                                                                             player.Tap(kCollect);
                                                                         }}};

    for (const auto& [stage, reach] : stages) {
        SCOPED_TRACE(stage);
        Player player = Shopper();
        reach(player);
        // The first restart pays whatever is still owed, and the second shows that it is not paid
        // twice. The result of CollectAll is not compared, because in some stages the payout was
        // collected before the kill; the total must be 980 either way.
        for (int restart = 0; restart < 2; ++restart) {
            player.Kill();
            CollectAll(player);
            EXPECT_EQ(Gems(), kGems + kPinchOfGems);
        }
        // The ledger must be empty in the end, or the store would go on delivering the purchase at
        // later starts.
        EXPECT_THAT(*engine::Files::Read(ledger()), testing::HasSubstr(R"("unconfirmed":[])"));
    }
}

TEST(Shop, GemsSpentAreNeverLostWithoutWhatTheyBought) {
    for (const int framesLived : {0, 1, 30}) {
        SCOPED_TRACE(framesLived);
        Player player = Shopper();
        const float price = products::CostOf(*products::Find("SP0603"));
        const float cards = Cards();
        // Calls the tile directly so that the number of frames between the purchase and the kill
        // is set by the next line alone.
        player.Find<IAPPanel>().FindTile("SP0603")->OnBuyTap();
        player.StepFrames(framesLived);
        player.Kill();

        const int boxes = CollectAll(player);
        player.Kill();
        // Killed in the same frame, the purchase is forgotten whole: no box and all 900 gems.
        // After one frame or more both halves are kept: the price is gone and one box is waiting.
        // A lost price with no box, or a box for nothing, fails the lines below.
        EXPECT_EQ(boxes, framesLived > 0 ? 1 : 0);
        EXPECT_EQ(Gems(), kGems - price * static_cast<float>(boxes));
        EXPECT_EQ(Cards() > cards, boxes > 0);
        EXPECT_EQ(CollectAll(player), 0);
    }
}

TEST(Shop, TakesSeveralDeliveriesAtOnceAndForgetsOnlyTheOldestTransactions) {
    Player player = Shopper();
    // One long record fills the history of taken transactions, so that adding new ones forces the
    // game to shorten it.
    const std::string history(10'000, '-');
    engine::Preferences::SetString("takenTransactions", history);
    Save().Save(true);

    // Each start delivers the same four transactions. The unknown product is dropped, leaving
    // three to collect; later rounds repeat ids already taken, so the queue only shrinks by the
    // one collected: 3, 2, 1, 0. The total is 900 + 80 + 270 + 80 = 1330 gems.
    for (const int offered : {3, 2, 1, 0}) {
        LeaveUnconfirmed({"velmora_gems_0", "velmora_gems_1", "unheard_of", "velmora_gems_0"});
        player.Kill();
        player.Step(1s);
        ASSERT_EQ(UncollectedPurchases::Read().size(), offered);
        if (offered > 0) player.Tap(kCollect);
        player.StepFrames();
    }
    EXPECT_EQ(Gems(), kGems + 2 * kPinchOfGems + 270);
    EXPECT_LT(engine::Preferences::GetString("takenTransactions").size(), history.size());
}

TEST(Shop, APurchaseThatWentDownWithItsSaveIsOwedToTheNewGame) {
    Player player = Shopper();
    LeaveUnconfirmed({"velmora_gems_0"});
    player.Kill();
    player.Step(1s);
    ASSERT_EQ(Saved().unCollect_IAP_UID, "SP0000");

    Save().DeleteSave();
    // The same transaction id as before. The game took it once already, but that record must not
    // count against a new game, since the gems went down with the deleted save.
    LeaveUnconfirmed({"velmora_gems_0"});
    player.Kill();
    player.Step(1s);
    player.Kill();  // a game that has not begun keeps nothing, so it must not have confirmed it
    // The ledger is not written again after the first of the two starts, so the payout can appear
    // here only if the unfinished game left the transaction unconfirmed.
    FinishTutorial(player.Drive());
    EXPECT_EQ(CollectAll(player), 1);
}

TEST(Shop, PaysThePreRegistrationGiftOnceInItsOwnWindowAtTheNextStart) {
    Player player = Shopper();
    for (int start = 0; start < 3; ++start) {
        LeaveUnconfirmed({"velmora_preregisteration"});
        player.Kill();
        // The gift must not come through the ordinary Collect window. It is delivered at the first
        // start, shows its own panel at the second, and stays away at the third although the store
        // delivers it each time.
        EXPECT_EQ(CollectAll(player), 0);
        ASSERT_EQ(player.IsOpen("Pre_Registration_Panel"), start == 1);
        if (start != 1) continue;
        player.Tap("Pre_Registration_Panel/btnCollectContinue");
        Save().Save(true);
    }
    EXPECT_EQ(Gems(), kGems + 100);
}

TEST(Shop, ASecondDailyDealAddsItsDaysAndShowsNoEmptyPayout) {
    Player player = Shopper();
    for (int gift = 0; gift < 2; ++gift) Mail_Box_Panel::onGotIAP("SP0400");
    player.Tap(kCollect);
    player.Tap("DailyRewardPanel/btnContinue");
    player.Tap(kCollect);
    player.Step(1s);
    EXPECT_FALSE(player.IsOpen("DailyRewardPanel"));
    // Two gifts share one entry and their days add up to 60. The second Collect therefore has no
    // first day to hand out, and opening the daily panel again would show an empty payout.
    EXPECT_EQ(Saved().dailyRewardInventory.GetData("SP0400")->maxDay, 60);
    EXPECT_EQ(Gems(), kGems + 30);
}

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

TEST(Shop, ChargesNothingIfTheGameDiesOnTheStoresSheet) {
    Player player = Shopper();
    // Puts the starting state on disk, so the balance after the kill is compared with a known
    // save.
    Save().Save();
    TapInShop(player, "SP0000/buy");
    player.Kill();
    EXPECT_EQ(CollectAll(player), 0);
    EXPECT_EQ(Gems(), kGems);
}

TEST(Shop, RollsABundlesBoxOnceEvenIfTheGameDiesDuringTheReveal) {
    Player player = Shopper();
    // SP0200 has a third phase but is given a box here as well, so the kill can fall between
    // Collect and the opening of the box.
    products::Find("SP0200")->ChestReward = "LB01";
    const float cards = Cards();
    PayFor(player, "SP0200");
    player.Tap(kCollect);
    player.Step(0.5s);
    ASSERT_TRUE(player.CanTap("IAPFlowPanel/btnThirdPhase"));

    player.Kill();
    // Nothing rolled may be in the save yet. The payout is offered again and rolls once; the later
    // kill then has to keep exactly those cards, and the 200 gems are counted a single time.
    EXPECT_EQ(Cards(), cards);
    EXPECT_EQ(CollectAll(player), 1);
    const float rolled = Cards();
    EXPECT_GT(rolled, cards);

    player.Kill();
    EXPECT_EQ(CollectAll(player), 0);
    EXPECT_EQ(Cards(), rolled);
    EXPECT_EQ(Gems(), kGems + 200);
}

TEST(Shop, ALateDeliveryNeitherCompletesNorReplacesTheBuyInProcess) {
    Player player = Shopper();
    TheStore().atPurchase = TestStore::Behaviour::Silent;
    PayFor(player, "SP0000");
    // Set back to answering, so that only the first purchase stays undelivered and the second can
    // complete normally.
    TheStore().atPurchase = TestStore::Behaviour::Answer;

    TapInShop(player, "SP0001/buy");
    // SP0000 arrives while the sheet for SP0001 is open. The process flag must stay set, because
    // clearing it on any delivery would let another purchase start over this one.
    TheStore().DeliverUnconfirmed();
    player.Find<IAPPanel>().Initialize();  // the tile that was tapped is gone
    player.Step(0.2s);
    EXPECT_TRUE(IAPController::isIAPBuyingInProcess);
    player.Tap("ServiceDialog/buyButton");

    player.Tap(kCollect);
    player.StepFrames();
    EXPECT_EQ(Gems(), kGems + kPinchOfGems);
    player.Step(0.5s);
    // The second payout is left with the Back key instead of Collect; its 270 gems must arrive all
    // the same, and the key must not close the shop behind it.
    player.Back();
    player.Step(0.5s);
    EXPECT_EQ(Gems(), kGems + kPinchOfGems + 270);
    EXPECT_TRUE(player.IsOpen("IAPPanel"));
}

TEST(Shop, KeepsSeveralGiftsThroughARestartButNoSecondCopyOfAOneTimeProduct) {
    Player player = Shopper();
    TheStore().atPurchase = TestStore::Behaviour::Silent;
    PayFor(player, "SP9998");
    // The tile is still there because the first payment was not delivered, so a product meant to
    // be bought once ends up paid twice.
    PayFor(player, "SP9998");
    for (const char* uid : {"SP0000", "nothing", "SP0000"}) Mail_Box_Panel::onGotIAP(uid);
    player.StepFrames();

    player.Kill();
    // Of five requests three remain: one SP9998 and two SP0000, which bring 160 gems. The second
    // SP9998 and the unknown uid are dropped.
    EXPECT_EQ(CollectAll(player), 3);
    EXPECT_EQ(Gems(), kGems + 2 * kPinchOfGems);
    EXPECT_TRUE(Saved().isNoAds);
}

TEST(Shop, OpensAQuestsBoxAndNotTheBundleThatHoldsOne) {
    Player player = Shopper();
    Heard heard;
    QuestPanel::onLootBoxGained("LB01");
    player.Tap(kCollect);
    FinishLootBox(player);
    // A bundle that contains LB01 would match the box as well, so the announced UID is checked.
    // The unchanged gems show that the quest's box is not charged for.
    EXPECT_THAT(heard.boxes, testing::ElementsAre("SP0603"));
    EXPECT_EQ(Gems(), kGems);

    Tuning().isNotUseLootBoxSystem = true;
    QuestPanel::onLootBoxGained("LB01");
    EXPECT_EQ(CollectAll(player), 0);
}

TEST(Shop, FinishesOnceWhenTheBoxClosesThoughItHeldNoHearts) {
    Player player = Shopper();
    const auto box = Design().GetLootBoxData("LB01");
    // Changes the design data in place so that the box holds no hearts, which means no heart
    // reward will come along to signal the end.
    box->HeartMin = box->HeartMax = 0;
    Heard heard;
    PayFor(player, "SP0205");
    player.Tap(kCollect);
    player.Step(1s);
    EXPECT_EQ(heard.flights, 0);

    FinishLootBox(player);
    player.Step(0.2s);
    EXPECT_EQ(heard.flights, 2) << "the booster and the gems";
    // A heart announcement after the purchase has finished must not set off the rewards a second
    // time, so the count stays at 2.
    LootBoxPanel::onRewardSendPosition({}, 5, CurrencyType::heart, false, 0);
    player.Step(0.2s);
    EXPECT_EQ(heard.flights, 2);
}

TEST(Shop, TheVideoChestRestsAfterItsLastVideoAndRefillsWithTheShopClosed) {
    Player player = Shopper();
    Tuning().isAlwaysSkipWatchAds = true;
    // Leaves a single video, so the next one starts the cooldown.
    Saved().iapAmountInventory.Add(products::kVideoChest, 1, false);
    TapInShop(player, "SP0602/buy");
    FinishLootBox(player);
    EXPECT_TRUE(player.IsVisible("IAPPanel/SP0602/objCooldown"));
    EXPECT_FALSE(player.CanTap("IAPPanel/SP0602/buy"));
    player.Tap("IAPPanel/closeButton");

    // The pop-up is a second way to the same chest and has to respect the cooldown too.
    player.Find<IAPInfoPanel>().ManualShow(products::kVideoChest);
    player.Tap("IAPInfoPanel/btnShop");
    player.Step(0.2s);
    EXPECT_FALSE(player.IsOpen("LootBoxPanel"));

    // The shop stays closed after this restart, so the refill to 3 cannot depend on its panel
    // being opened.
    player.Restart(5h);
    player.Step(0.2s);
    EXPECT_EQ(products::CooldownLeft(products::kVideoChest), 0);
    EXPECT_EQ(Saved().iapAmountInventory.GetData(products::kVideoChest)->amount, 3);
}

TEST(Shop, OffersCountDownAcrossTimeAwayAndThenGoForGood) {
    Player player = Shopper();
    const float before = products::OfferTimeLeft(products::kStarterPack);
    player.Step(10s);
    player.Away(10h);
    player.Restart(20h);
    player.Step(0.2s);
    // Time played, time in the background and time switched off all count: 10 seconds, 10 hours
    // and 20 hours. The 41 hours left read as 1d 17h, so the 48 hours that follow carry the offer
    // past its end.
    EXPECT_NEAR(products::OfferTimeLeft(products::kStarterPack), before - 30 * 3600 - 10, 5);
    EXPECT_EQ(player.TextOf("starterOffer/txtTimer"), "1d 17h");
    EXPECT_FALSE(player.Find<IAPPanel>().FindTile("SP9997"));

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

    player.Find<IAPPanel>().OnIAPShopChestTap();
    player.Step(1s);
    // No Reveal is used, so the tile can be tapped only if the shop scrolled to the chests by
    // itself.
    EXPECT_TRUE(player.CanTap("IAPPanel/SP0603/buy"));
}

TEST(Shop, OffersAPackThatCoversThePriceWhenGemsAreShort) {
    Player player = Shopper();
    Saved().hardCurrency.Spend(kGems);
    TapInShop(player, "SP0605/buy");
    player.Tap("CannotBuyPanel/iapContentLeftSide/buy");
    player.Tap("ServiceDialog/buyButton");
    EXPECT_EQ(CollectAll(player), 1);
    // Exactly the pack's 500 gems: the purchase that was refused is not carried out on its own
    // once the gems arrive.
    EXPECT_EQ(Gems(), 500);
    EXPECT_FALSE(player.IsOpen("CannotBuyPanel"));
}

TEST(Shop, APopUpSellsWhatItShowsAndRecordsOnlyWhatItShowed) {
    Player player = Shopper();
    auto& popUp = player.Find<IAPInfoPanel>("IAPInfoPanel");
    auto& recorded = Saved().unseenInventory.forceShowIAPInfoData;
    recorded.Add("SP0205");
    player.Tap("noAdsOffer/btnTap");
    player.Tap("NoAdsPanel/btnClose");
    popUp.ForceShow("SP0204");

    popUp.ForceShow("SP0205");
    // SP0204 is still on screen, so neither call may replace it. SP9997 must stay unrecorded, or
    // the player would not be shown it later, and the button must still sell SP0204.
    popUp.ForceShow("SP9997");
    EXPECT_TRUE(recorded.IsSeen("SP0204"));
    EXPECT_FALSE(recorded.IsSeen("SP9997"));

    player.Tap("IAPInfoPanel/btnShop");
    player.Tap("ServiceDialog/buyButton");
    player.Step(0.2s);
    EXPECT_EQ(Saved().unCollect_IAP_UID, "SP0204");
    EXPECT_FALSE(player.IsOpen("IAPInfoPanel"));
}

TEST(Shop, TheBackKeyStillClosesAPopUpAfterACancelledPurchase) {
    Player player = Shopper();
    TapInShop(player, "SP0205/btnInfo");
    player.Tap("IAPInfoPanel/btnShop");
    player.Step(0.5s);
    player.Back();
    player.Step(0.5s);
    EXPECT_TRUE(player.CanTap("IAPInfoPanel/btnShop"));

    player.Back();
    // The first Back cancels the store's sheet alone and the second closes the pop-up, which
    // leaves the shop as the only window.
    EXPECT_THAT(player.Drive().Windows(), testing::ElementsAre("IAPPanel"));
}

TEST(Shop, RestoresPossessionsOnceAndOnlyOnApplesPlatform) {
    const auto findsNothing = [](Player& player) {
        Restore(player);
        player.Tap("IAPFlowPanel/btnNothingToRestore");
    };
    {
        // The inner block ends this game before the next one starts on the other platform.
        // RestorePurchases is called directly on the controller.
        Player android = Shopper();
        android.Find<IAPController>().RestorePurchases(true);
        android.Tap("IAPFlowPanel/btnNothingToRestore");
        EXPECT_TRUE(android.HasLogged("Not supported on this platform"));
    }

    Player player = Shopper({.platform = "iOS"});
    findsNothing(player);
    EXPECT_FALSE(Saved().isRestoreIAPSuccess);

    PayFor(player, "SP0200");
    player.Tap(kCollect);
    player.Tap("IAPFlowPanel/btnThirdPhase");
    const float gems = Gems();
    // Makes the game forget the bundle while the store still knows of it, as on a new device. The
    // gems were noted after the purchase, so a restore that pays currency again shows up as a
    // difference.
    Saved().iapBundleBoughtInventory.data.clear();

    Restore(player);
    player.Tap("IAPFlowPanel/btnRestore");
    player.Tap("IAPFlowPanel/btnThirdPhase");
    EXPECT_TRUE(Saved().iapBundleBoughtInventory.IsBoughtBundle("SP0200"));
    EXPECT_EQ(Gems(), gems);
    findsNothing(player);

    PayFor(player, "SP0000");
    EXPECT_EQ(CollectAll(player), 1) << "a later delivery is not taken for a restore";
}

TEST(Shop, ARestoreDoesNotSwallowTheGemsOfAPackThatNeverArrived) {
    Player player = Shopper({.platform = "iOS"});
    TheStore().atPurchase = TestStore::Behaviour::Silent;
    PayFor(player, "SP0204");
    player.Step(0.5s);

    Restore(player);
    // The pack was paid but not delivered, so a restore that brings it must treat it as a purchase
    // and grant its gems, which a true restore leaves out.
    EXPECT_EQ(CollectAll(player), 1);
    player.Kill();
    EXPECT_EQ(CollectAll(player), 0);
    EXPECT_EQ(Gems(), kGems + products::Find("SP0204")->GemReward);
}

TEST(Shop, ADevelopersRestoreGivesPossessionsButNoCurrencyAndWorksOnce) {
    Player player = Shopper();
    Save().CheatRestoreIAP3Thing();
    player.Tap("IAPFlowPanel/btnRestore");
    player.Tap("IAPFlowPanel/btnThirdPhase");
    player.Step(0.5s);
    EXPECT_TRUE(player.IsOpen("CoinBoosterPanel"));

    player.Kill();
    for (const char* uid : {"SP0202", "SP0205", "SP0300"}) EXPECT_FALSE(player.Find<IAPPanel>().FindTile(uid)) << uid;
    EXPECT_TRUE(Saved().coinBoosterInventory.GetData("BC03"));
    EXPECT_FALSE(Saved().coinBoosterInventory.GetData("BC04"));
    // The balance is unchanged although the restored products left the shop. The second call then
    // finds nothing, because what was restored counts as owned.
    EXPECT_EQ(Gems(), kGems);

    Save().CheatRestoreIAP1Thing();
    player.Tap("IAPFlowPanel/btnNothingToRestore");
}

TEST(Shop, TheEventSectionIsThereOnlyWhileAnEventRuns) {
    for (const bool isLive : {false, true}) {
        Player player = Shopper({.liveOps = isLive});
        player.Step(2s);
        // With no event there is no tile to buy, so that round ends here; in the other, buying the
        // pack also hides the event section.
        EXPECT_EQ(player.Find<IAPPanel>().FindTile(products::kEventPack) != nullptr, isLive);
        if (!isLive) continue;

        PayFor(player, products::kEventPack);
        EXPECT_EQ(CollectAll(player), 1);
        EXPECT_FALSE(player.IsVisible("groupEventSeasonContent"));
        EXPECT_TRUE(Event_Panel::HasVipBundle());
    }
}

}  // namespace
}  // namespace velmora
