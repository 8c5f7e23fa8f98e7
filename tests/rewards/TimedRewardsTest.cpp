// The rewards that follow the clock: offline earnings, coin boosters and daily deals.

#include "rewards/QuietPark.h"
#include "rewards/ads/Fake_Ad_Panel.h"
#include "rewards/offline/OfflinePanel.h"
#include "shop/panel/IAPPanel.h"
#include "support/Amounts.h"
#include "ui/panels/UI_Panel.h"

namespace velmora {
namespace {

using testing::ElementsAre;

constexpr const char* kDeal = "SP0400";

// Leaves out the news that greet a returning player.
void Restart(Player& player, Player::Duration later) {
    // The count is cleared in the save before the restart, because the session that follows is the
    // one that would greet the player.
    Saved().enterGameCount = 0;
    player.Restart(later);
}

// Handed to QuietPark as its step before boot. The limit is far longer than any absence in these
// tests, so no offline payout reaches the wallet and no OfflinePanel gets among the windows being
// checked.
void NoOfflineEarnings() {
    Tuning().minIdleTime = 1e9;
}

float TimerOf(std::string_view uid) {
    return Saved().coinBoosterInventory.GetTimer(uid);
}

// IdleIncome is what the park earns in a minute. The first hour is left uncollected through two
// presses of the back key and a restart, and the second hour is added to it, so one collection
// pays 60 + 60 = 120 minutes.
TEST(OfflineEarnings, ArePaidOnceAndSurviveTheBackKeyAndAQuit) {
    Player player = QuietPark();
    Restart(player, 1h);
    player.Back();
    player.Back();
    EXPECT_THAT(player.Drive().Windows(), ElementsAre("OfflinePanel"));

    Restart(player, 1h);
    const SuperBigFloat before = player.Coins();
    // The second click arrives after the first has paid. If the button paid for each click, the
    // gain would be 240 minutes instead of 120.
    TapTwice(player, "OfflinePanel/freeButton");
    const SuperBigFloat after = player.Coins();
    EXPECT_THAT(AsFloat(after.Minus(before)), IsAbout(IdleIncome(player) * 120));

    // The payout must already be in the save when the game is killed, and the panel must not come
    // back to offer it again.
    player.Kill();
    EXPECT_GE(player.Coins(), after);
    EXPECT_FALSE(player.IsOpen("OfflinePanel"));
}

TEST(OfflineEarnings, AreDoubledByAVideoAndKeptThroughAFailedOne) {
    Player player = QuietPark();
    // Listening starts before the hour away, so that nothing raised while the panel opens is
    // missed.
    AdEventLog<OfflinePanel> events;
    player.Away(1h);

    player.Tap("OfflinePanel/watchAdsButton");
    // Hiding the trailer before its 30 seconds are up ends the video without success. The wallet
    // began at zero and must still be there, while the offer stays open for another try.
    Fake_Ad_Panel::Instance->uiPanel->Hide();
    EXPECT_EQ(AsFloat(player.Coins()), 0);

    TapTwice(player, "OfflinePanel/watchAdsButton");
    WatchTrailer(player);
    TapTwice(player, "Double_Reward_Panel/btnCollect");

    EXPECT_THAT(AsFloat(player.Coins()), IsAbout(IdleIncome(player) * 60 * 2));
    // Three clicks on the video button give only two accepts, since the double tap counts once.
    // The failed video leaves a close with no success, and the finished one raises close before
    // success.
    EXPECT_THAT(events.names, ElementsAre("prompt", "accept", "close", "accept", "close", "success"));
    EXPECT_FALSE(player.IsOpen("OfflinePanel") || player.IsOpen("Double_Reward_Panel"));
}

// Follows one booster through its whole round: started by a video, running down by the clock
// whether the game is open, in the background or shut, then cooling down, then free again.
TEST(CoinBoosters, TheFreeOneRunsThroughPausesAndRestartsAndThenCoolsDown) {
    Player player = QuietPark({}, NoOfflineEarnings);
    const BoosterContentData::Data row = Design().data.boosterData.GetData("BC00")->data;
    const float plainIncome = IdleIncome(player);

    player.Tap("btnCoinBooster");
    TapTwice(player, "BC00/shopButton");
    WatchTrailer(player);
    // While the boost runs, another tap must neither start a second trailer nor lengthen the
    // timer.
    player.Tap("BC00/shopButton");
    EXPECT_FALSE(player.IsOpen("Fake_Ad_Panel"));
    EXPECT_NEAR(TimerOf("BC00"), row.Booster_Duration, 1);
    EXPECT_THAT(IdleIncome(player), IsAbout(plainIncome * row.Booster_Multiplier));

    player.Step(20s);
    player.Away(100s);
    // The 20 seconds played and the 100 away both count, 120 in all, and the 200 seconds shut make
    // it 320. The tolerance grows from 1 to 4 because the taps and boots between the checks take
    // time too.
    EXPECT_NEAR(TimerOf("BC00"), row.Booster_Duration - 120, 2);
    Restart(player, 200s);
    EXPECT_NEAR(TimerOf("BC00"), row.Booster_Duration - 320, 4);
    EXPECT_TRUE(player.IsVisible("objCoinBoosterTimerHolder"));

    // The hour outlasts the rest of the boost but not the cooldown after it, so the tap must find
    // the card waiting and the income back at its plain value.
    player.Away(1h);
    player.Tap("btnCoinBooster");
    player.Tap("BC00/shopButton");
    EXPECT_TRUE(player.IsVisible("BC00/timerCooldownObj"));
    EXPECT_FALSE(player.IsOpen("Fake_Ad_Panel") || player.IsVisible("objCoinBoosterCombined"));
    EXPECT_THAT(IdleIncome(player), IsAbout(plainIncome));
    EXPECT_EQ(Saved().unseenInventory.notificationsCoinBooster.GetUnseenCount(), 0);

    // Part of the cooldown may have run during the hour away, so stepping through the whole of it
    // is sure to reach its end.
    player.Step(Player::Duration(row.Booster_CoolDown));
    EXPECT_TRUE(player.IsVisible("BC00/freeObj"));
    EXPECT_EQ(Saved().unseenInventory.notificationsCoinBooster.GetUnseenCount(), 1);
}

// Multipliers are added, not multiplied: 2 + 3 + 5 shows as 10x, where a product would be 30x. The
// time shown belongs to the timed booster that runs out first.
TEST(CoinBoosters, AddUpAndShowTheOneThatEndsFirst) {
    Player player = QuietPark([](PlayerData& save) { save.staffInventory.Add("STF08", 1); }, NoOfflineEarnings);
    // The staff buff is a percentage, so a parameter of 20 would give a factor of 1.2.
    const float staffFactor = 1 + Design().GetStaffData("STF08")->GetCurrentLvData(1).GetBuffParameter1Float() / 100;
    // With a factor of 1 the timer check further down would pass even if the staff member did
    // nothing.
    ASSERT_GT(staffFactor, 1);
    for (const auto& [uid, multiplier, hours] : {std::tuple{"BC03", 2, 0}, {"BC04", 3, 1}, {"BC05", 5, 4}}) {
        // The row is taken by reference, so the loaded design itself changes and the purchases
        // below use these figures. Zero hours gives BC03 a duration of 0, which a purchase turns
        // into a permanent boost.
        auto& row = Design().data.boosterData.GetData(uid)->data;
        row.Booster_Multiplier = static_cast<float>(multiplier);
        row.Booster_Duration = row.Booster_Duration_Free = static_cast<float>(hours * 3600);
    }
    player.Tap("btnCoinBooster");
    player.Step(0.5s);

    IAPPanel::onBoosterMultiplerBought("BC03", 2);
    EXPECT_EQ(TimerOf("BC03"), CoinBoosterInventory::kPermanent);
    EXPECT_TRUE(player.Sees("Your 2x boost lasts for ever!"));

    IAPPanel::onBoosterMultiplerBought("BC05", 1);
    // Two of BC04 last 2 hours and one BC05 lasts 4, each before the staff bonus, so BC04 ends
    // first although it was bought later.
    IAPPanel::onBoosterMultiplerBought("BC04", 2);
    IAPPanel::onBoosterMultiplerBought("BS01", 1);
    EXPECT_THAT(TimerOf("BC04"), IsAbout(2 * 3600 * staffFactor));
    EXPECT_TRUE(player.Sees("Your 10x boost lasts for 2h"));

    player.Away(24h);
    EXPECT_TRUE(player.Sees("Your 2x boost lasts for ever!"));
    // A day outlives both timed boosters. Their entries must be gone from the save, leaving just
    // the permanent one.
    EXPECT_EQ(Saved().coinBoosterInventory.data.size(), 1u);
}

TEST(CoinBoosters, ACardLeadsToTheShopAndThePurchaseBackToTheCard) {
    Player player = QuietPark([](PlayerData& save) { save.hardCurrency.Clone(5000); });
    // Read after the boot, so the check at the end measures only what this purchase adds.
    const int counted = Saved().achievementsInventory.useBoosterTimes;
    player.Tap("btnCoinBooster");
    player.Step(0.5s);
    player.Reveal("CoinBoosterPanel/BC04");
    player.Tap("CoinBoosterPanel/BC04/shopButton");
    player.Step(1s);
    // The shop has to take the place of the booster panel, not open on top of it.
    EXPECT_THAT(player.Drive().Windows(), ElementsAre("IAPPanel"));

    player.Tap("IAPPanel/SP0301/buy");
    player.Tap("IAPFlowPanel/btnCollect");
    player.Step(1s);
    EXPECT_TRUE(player.IsVisible("CoinBoosterPanel/BC04/timerActiveObj"));
    EXPECT_EQ(player.TextOf("currentMultipierText"), player.TextOf("txtCoinBoosterMultiplier"));
    EXPECT_EQ(Saved().achievementsInventory.useBoosterTimes, counted + 1);
}

TEST(DailyDeals, PayAsTheyAreBoughtAndThenFromTheirTile) {
    Player player = QuietPark({}, NoOfflineEarnings);
    const float payout = Design().data.iapData.GetIAPContentData(kDeal)->GemReward;
    const float before = AsFloat(player.Gems());
    player.Tap("btnIAP");
    player.Step(0.5s);
    player.Reveal("IAPPanel/SP0400");
    player.Tap("IAPPanel/SP0400/buy");
    player.Tap("ServiceDialog/buyButton");
    player.Tap("IAPFlowPanel/btnCollect");
    player.Tap("DailyRewardPanel/btnContinueXButton");
    // The first day is paid as part of the purchase, before any waiting.
    EXPECT_EQ(AsFloat(player.Gems()), before + payout);

    // Only the first return of a run opens the window unasked.
    player.Away(1h);
    // Together with the hour above this makes 24, so the second day has just come due.
    player.Away(23h);
    player.Tap("IAPPanel/SP0400/btnInfo");
    player.Step(0.5s);
    EXPECT_TRUE(player.Sees("day 2 of 30"));
    player.Tap("DailyRewardPanel/btnContinue");
    EXPECT_EQ(AsFloat(player.Gems()), before + 2 * payout);
}

TEST(DailyDeals, PayOnceADayHoweverLongThePlayerWasAway) {
    // The deal is put in the save with two days to run, so the test can follow it to its end.
    Player player =
        QuietPark([](PlayerData& save) { save.dailyRewardInventory.AddDailyReward(kDeal, 2); }, NoOfflineEarnings);
    const float payout = Design().data.iapData.GetIAPContentData(kDeal)->GemReward;
    const float before = AsFloat(player.Gems());

    Restart(player, 10s);
    // The back key must not close the window, or the reward could be dismissed without being
    // collected.
    player.Back();
    EXPECT_TRUE(player.Sees("day 1 of 2"));
    TapTwice(player, "DailyRewardPanel/btnContinue");
    EXPECT_EQ(AsFloat(player.Gems()), before + payout);

    // 10 hours in the background and 13 shut make 23, which leaves one hour, or 3600 seconds,
    // until the next reward. The window must therefore stay closed.
    player.Away(10h);
    Restart(player, 13h);
    EXPECT_NEAR(Saved().dailyRewardInventory.GetData(kDeal)->timeToCollect, 3600, 5);
    EXPECT_FALSE(player.IsOpen("DailyRewardPanel"));

    // Three days away still give one reward, day 2, because days missed are not paid together. As
    // it is the last of the two, the deal then leaves the save, and the kill shows that both
    // changes were stored.
    Restart(player, 72h);
    EXPECT_TRUE(player.Sees("day 2 of 2"));
    player.Tap("DailyRewardPanel/btnContinueXButton");
    player.Kill();
    EXPECT_EQ(AsFloat(player.Gems()), before + 2 * payout);
    EXPECT_TRUE(Saved().dailyRewardInventory.data.empty());
}

}  // namespace
}  // namespace velmora
