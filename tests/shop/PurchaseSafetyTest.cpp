/*
 * Plays purchases through the shop and ends the game at chosen points, then checks after the
 * restart that gems, cards and possessions match what was paid for. A purchase passes from the
 * store's sheet to the store's list of unconfirmed ones, then into the save as an offer to
 * collect, and is granted when that offer is taken. The tests stop between these steps by
 * silencing the store, rewriting its file or calling Kill, after which the same Player plays on in
 * the restarted game. CollectAll takes whatever is owed and returns how many offers there were, so
 * a zero from it shows that nothing is granted twice.
 */
#include "app/drive/TutorialPlay.h"
#include "liveops/mail/Mail_Box_Panel.h"
#include "platform/storage/Preferences.h"
#include "shop/Shopper.h"
#include "shop/records/UncollectedPurchases.h"
#include "shop/store/IAPController.h"
#include "shop/tiles/IAPContent.h"
#include "ui/panels/UI_Panel.h"

namespace velmora {
namespace {

// Each stage gets a fresh Player and must end in the same state, one grant and an empty
// unconfirmed list, whether the grant came before the kill or after it.
TEST(PurchaseSafety, GrantsAPaidPurchaseExactlyOnceWheneverTheGameDies) {
    // A lambda, because no Player exists yet at this point; the path is asked for whenever the
    // file is read or written.
    const auto ledger = [] { return engine::Files::DataPath("test-store.json"); };
    const auto payUnheard = [](Player& player) {
        TheStore().atPurchase = TestStore::Behaviour::Silent;
        PayFor(player, "SP0000");
        player.Step(0.1s);
    };
    // The store's file is put back as it was, so the game's confirmation never reached it.
    const auto payUnconfirmed = [&](Player& player) {
        payUnheard(player);
        // Copied before the delivery, since the delivery lets the game confirm and so takes the
        // entry out of the file.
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
                                                                             // Proves that the stage was reached: the purchase is
                                                                             // in the save as uncollected before the kill comes.
                                                                             EXPECT_EQ(Saved().unCollect_IAP_UID,
                                                                                       "SP0000");
                                                                         }},
                                                                        {"killed again while offered",
                                                                         [&](Player& player) {
                                                                             payUnheard(player);
                                                                             player.Kill();
                                                                             // Gives the restarted game time to offer the
                                                                             // purchase, so that the loop's first kill strikes
                                                                             // while the offer is open.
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
        // The first restart may still pay out what is owed; the second must add nothing to the
        // same total.
        for (int restart = 0; restart < 2; ++restart) {
            player.Kill();
            CollectAll(player);
            EXPECT_EQ(Gems(), kGems + kPinchOfGems);
        }
        EXPECT_THAT(*engine::Files::Read(ledger()), testing::HasSubstr(R"("unconfirmed":[])"));
    }
}

// With 0 frames lived neither the price nor the cards may have reached the save; with 1 or 30 the
// price is gone and one box must be owed for it.
TEST(PurchaseSafety, GemsSpentAreNeverLostWithoutWhatTheyBought) {
    for (const int framesLived : {0, 1, 30}) {
        SCOPED_TRACE(framesLived);
        Player player = Shopper();
        const float price = products::CostOf(*products::Find("SP0603"));
        const float cards = Cards();
        // Called on the tile itself, so that the frames lived after the buy are those that the
        // loop counts.
        player.Find<IAPPanel>().FindTile("SP0603")->OnBuyTap();
        player.StepFrames(framesLived);
        player.Kill();

        const int boxes = CollectAll(player);
        // Killed again after collecting, so the checks below read what was saved and not just what
        // was in memory.
        player.Kill();
        EXPECT_EQ(boxes, framesLived > 0 ? 1 : 0);
        EXPECT_EQ(Gems(), kGems - price * static_cast<float>(boxes));
        EXPECT_EQ(Cards() > cards, boxes > 0);
        EXPECT_EQ(CollectAll(player), 0);
    }
}

// Of the four transactions left, one names an unknown product, so three offers stand. Every round
// leaves the same four again, yet the count falls 3, 2, 1, 0, which shows that a transaction
// already taken is not offered anew.
TEST(PurchaseSafety, TakesSeveralDeliveriesAtOnceAndForgetsOnlyTheOldestTransactions) {
    Player player = Shopper();
    const std::string history(10'000, '-');
    engine::Preferences::SetString("takenTransactions", history);
    Save().Save(true);

    for (const int offered : {3, 2, 1, 0}) {
        LeaveUnconfirmed({"velmora_gems_0", "velmora_gems_1", "unheard_of", "velmora_gems_0"});
        player.Kill();
        player.Step(1s);
        ASSERT_EQ(UncollectedPurchases::Read().size(), offered);
        if (offered > 0) player.Tap(kCollect);
        player.StepFrames();
    }
    // Two of velmora_gems_0 and the 270 gems of velmora_gems_1.
    EXPECT_EQ(Gems(), kGems + 2 * kPinchOfGems + 270);
    // New transactions were added to the 10,000 characters, so a shorter text means that old ones
    // were dropped.
    EXPECT_LT(engine::Preferences::GetString("takenTransactions").size(), history.size());
}

TEST(PurchaseSafety, APurchaseThatWentDownWithItsSaveIsOwedToTheNewGame) {
    Player player = Shopper();
    LeaveUnconfirmed({"velmora_gems_0"});
    player.Kill();
    player.Step(1s);
    ASSERT_EQ(Saved().unCollect_IAP_UID, "SP0000");

    // The recorded offer goes with the save, so the store's entry, left again below, has to bring
    // the purchase back.
    Save().DeleteSave();
    LeaveUnconfirmed({"velmora_gems_0"});
    player.Kill();
    player.Step(1s);
    player.Kill();  // a game that has not begun keeps nothing, so it must not have confirmed it
    FinishTutorial(player.Drive());
    EXPECT_EQ(CollectAll(player), 1);
}

// The sheet is opened but its buy button is never tapped, so there is no payment to deliver after
// the restart.
TEST(PurchaseSafety, ChargesNothingIfTheGameDiesOnTheStoresSheet) {
    Player player = Shopper();
    Save().Save();
    TapInShop(player, "SP0000/buy");
    player.Kill();
    EXPECT_EQ(CollectAll(player), 0);
    EXPECT_EQ(Gems(), kGems);
}

TEST(PurchaseSafety, RollsABundlesBoxOnceEvenIfTheGameDiesDuringTheReveal) {
    Player player = Shopper();
    products::Find("SP0200")->ChestReward = "LB01";
    const float cards = Cards();
    PayFor(player, "SP0200");
    player.Tap(kCollect);
    player.Step(0.5s);
    // The reveal waits for this tap, so the kill falls after Collect but before the box is
    // finished.
    ASSERT_TRUE(player.CanTap("IAPFlowPanel/btnThirdPhase"));

    player.Kill();
    // No cards were kept from the interrupted reveal; the bundle is offered once more and rolls
    // then.
    EXPECT_EQ(Cards(), cards);
    EXPECT_EQ(CollectAll(player), 1);
    const float rolled = Cards();
    EXPECT_GT(rolled, cards);

    player.Kill();
    EXPECT_EQ(CollectAll(player), 0);
    EXPECT_EQ(Cards(), rolled);
    // The bundle's 200 gems count once, although its Collect was taken both before and after the
    // kill.
    EXPECT_EQ(Gems(), kGems + 200);
}

TEST(PurchaseSafety, ALateDeliveryNeitherCompletesNorReplacesTheBuyInProcess) {
    Player player = Shopper();
    TheStore().atPurchase = TestStore::Behaviour::Silent;
    PayFor(player, "SP0000");
    TheStore().atPurchase = TestStore::Behaviour::Answer;

    TapInShop(player, "SP0001/buy");
    // The payment for SP0000 arrives while the sheet for SP0001 is still open.
    TheStore().DeliverUnconfirmed();
    player.Find<IAPPanel>().Initialize();  // the tile that was tapped is gone
    player.Step(0.2s);
    // Had the late delivery been taken for the answer to SP0001, this flag would already be down.
    EXPECT_TRUE(IAPController::isIAPBuyingInProcess);
    player.Tap("ServiceDialog/buyButton");

    player.Tap(kCollect);
    player.StepFrames();
    EXPECT_EQ(Gems(), kGems + kPinchOfGems);
    player.Step(0.5s);
    // Back must take the second offer as Collect would: the 270 gems arrive and the shop beneath
    // stays open.
    player.Back();
    player.Step(0.5s);
    EXPECT_EQ(Gems(), kGems + kPinchOfGems + 270);
    EXPECT_TRUE(player.IsOpen("IAPPanel"));
}

TEST(PurchaseSafety, KeepsSeveralGiftsThroughARestartButNoSecondCopyOfAOneTimeProduct) {
    Player player = Shopper();
    TheStore().atPurchase = TestStore::Behaviour::Silent;
    PayFor(player, "SP9998");
    PayFor(player, "SP9998");
    for (const char* uid : {"SP0000", "nothing", "SP0000"}) Mail_Box_Panel::onGotIAP(uid);
    player.StepFrames();

    player.Kill();
    // One SP9998 for the two paid, and the two SP0000 gifts; the uid "nothing" matches no product
    // and leaves no offer.
    EXPECT_EQ(CollectAll(player), 3);
    EXPECT_EQ(Gems(), kGems + 2 * kPinchOfGems);
    EXPECT_TRUE(Saved().isNoAds);
}

TEST(PurchaseSafety, RestoresPossessionsOnceAndOnlyOnApplesPlatform) {
    const auto findsNothing = [](Player& player) {
        Restore(player);
        player.Tap("IAPFlowPanel/btnNothingToRestore");
    };
    {
        Player android = Shopper();
        android.Find<IAPController>().RestorePurchases(true);
        android.Tap("IAPFlowPanel/btnNothingToRestore");
        EXPECT_TRUE(android.HasLogged("Not supported on this platform"));
    }

    Player player = Shopper({.platform = "iOS"});
    PayFor(player, "SP0200");
    player.Tap(kCollect);
    player.Tap("IAPFlowPanel/btnThirdPhase");
    const float gems = Gems();
    // Forgetting the bundle gives the restore something to bring back. The gems were counted just
    // before, so a restore that paid them again would show.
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

// Only a refusal is a failure: a store that is reached but has nothing to give back says nothing more.
TEST(PurchaseSafety, SaysThereIsNothingToRestoreOnlyWhenTheStoreRefuses) {
    for (const bool isStoreReached : {true, false}) {
        SCOPED_TRACE(isStoreReached ? "answers true with nothing" : "answers false");
        Player player = Shopper({.platform = "iOS"});
        player.SetOnline(isStoreReached);
        Restore(player);
        player.Step(1s);
        // The logged answer shows that the store has replied, so a button missing below is not
        // merely late.
        EXPECT_TRUE(player.HasLogged(isStoreReached ? "RestorePurchases continuing: True"
                                                    : "RestorePurchases continuing: False"));
        EXPECT_EQ(player.IsVisible("IAPFlowPanel/btnNothingToRestore"), !isStoreReached);
        EXPECT_FALSE(player.IsVisible("IAPFlowPanel/btnRestore"));
        EXPECT_FALSE(Saved().isRestoreIAPSuccess);
    }
}

// The pack is paid for but unheard of when the restore runs. It must still come as a purchase with
// its gems, once, and not as a bare possession.
TEST(PurchaseSafety, ARestoreDoesNotSwallowTheGemsOfAPackThatNeverArrived) {
    Player player = Shopper({.platform = "iOS"});
    TheStore().atPurchase = TestStore::Behaviour::Silent;
    PayFor(player, "SP0204");
    player.Step(0.5s);

    Restore(player);
    EXPECT_EQ(CollectAll(player), 1);
    player.Kill();
    EXPECT_EQ(CollectAll(player), 0);
    EXPECT_EQ(Gems(), kGems + products::Find("SP0204")->GemReward);
}

TEST(PurchaseSafety, ADevelopersRestoreGivesPossessionsButNoCurrencyAndWorksOnce) {
    Player player = Shopper();
    Save().CheatRestoreIAP3Thing();
    player.Tap("IAPFlowPanel/btnRestore");
    player.Tap("IAPFlowPanel/btnThirdPhase");
    player.Step(0.5s);
    EXPECT_TRUE(player.IsOpen("CoinBoosterPanel"));

    player.Kill();
    // Bundles that count as owned have no tile in the shop after the restart.
    for (const char* uid : {"SP0202", "SP0205", "SP0300"}) EXPECT_FALSE(player.Find<IAPPanel>().FindTile(uid)) << uid;
    EXPECT_TRUE(Saved().coinBoosterInventory.GetData("BC03"));
    EXPECT_FALSE(Saved().coinBoosterInventory.GetData("BC04"));
    EXPECT_EQ(Gems(), kGems);

    // The other restore finds nothing left to give, as the first one already gave the possessions.
    Save().CheatRestoreIAP1Thing();
    player.Tap("IAPFlowPanel/btnNothingToRestore");
}

}  // namespace
}  // namespace velmora
