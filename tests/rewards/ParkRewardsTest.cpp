// The rewards that are found by tapping in the park: chests, the ad pier and guests' bubbles.

#include <fstream>
#include <nlohmann/json.hpp>

#include "guests/emoji/Emoji.h"
#include "guests/emoji/GuestEmojiController.h"
#include "guests/piers/Piers.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "rewards/QuietPark.h"
#include "rewards/adpier/SpecialVisitorsPanel.h"
#include "rewards/chest/FloatingChestBoxPanel_Boost.h"
#include "rewards/chest/Floating_Chest_Box.h"
#include "rewards/chest/WatchVideoPanel.h"
#include "standins/EventJournal.h"
#include "support/Amounts.h"
#include "world/structures/StructuresData.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using Chest = FloatingChestBoxOrder::Reward;

// The chest that holds this is the only one in the sequence.
Floating_Chest_Box& FindChest(Player& player, FloatingChestBoxOrder::Data reward) {
    // Fills in the whole sequence and marks the waiting time as over, so that the chest turns up
    // within the next second or so. The returned reference is good until the chest is collected or
    // refused, which removes it from the park.
    Design().data.floatingChestBoxOrder.rewardOrder = {std::make_shared<FloatingChestBoxOrder::Data>(reward)};
    Saved().floatingChestBoxTimePass = Tuning().floatingBoxAppearTimer;
    player.Step(1.1s);
    player.RevealAndTap("Chest");
    return *player.FindAll<Floating_Chest_Box>().at(0);
}

void OpenChest(Player& player, std::string_view collectButton) {
    // The buttons are tapped twice to show that a second tap neither starts another video nor pays
    // again.
    TapTwice(player, "WatchVideoPanel/watchButton");
    WatchTrailer(player);
    player.Back();
    TapTwice(player, "FloatingChestBoxPanel_Boost/" + std::string(collectButton));

    EXPECT_THAT(player.Drive().Windows(), testing::IsEmpty());
    EXPECT_THAT(player.FindAll<Floating_Chest_Box>(), testing::IsEmpty());
    // With one reward in the sequence the position comes back to 1 after each chest that is
    // opened, however many came before.
    EXPECT_EQ(Saved().floatingBoxRewardOrder, 1);
}

// The analytics events so far of chests' videos.
std::vector<std::string> RecordedChestAds() {
    std::vector<std::string> recorded;
    std::ifstream journal(engine::Files::DataPath(EventJournal::kFile));
    for (std::string text; std::getline(journal, text);) {
        const auto line = engine::Json::parse(text);
        // The service is tested first, so only analytics records are asked for their parameters;
        // one without a placement falls back to an empty text and is passed over.
        if (line["service"] == "analytics" && line["params"].value("adPlacement", "") == "FloatingBox") {
            recorded.push_back(line["event"]);
        }
    }
    return recorded;
}

// The chest's prompt is no video offer that analytics records, so a chest opened with the no-ads pack reports no ad
// shown either.
TEST(Chests, TheirVideoIsNotRecorded) {
    // A new player for each pass. With the no-ads pack the watch button leads straight to the
    // reward, so there is no trailer to sit through.
    for (const bool isNoAds : {false, true}) {
        SCOPED_TRACE(isNoAds);
        Player player = QuietPark([=](PlayerData& save) { save.isNoAds = isNoAds; });
        FindChest(player, {Chest::softCurrency, "60"});
        player.Tap("WatchVideoPanel/watchButton");
        if (!isNoAds) {
            WatchTrailer(player);
            player.Back();
        }
        player.Tap("FloatingChestBoxPanel_Boost/continueButton");
        EXPECT_EQ(Saved().floatingBoxRewardOrder, 1);

        EXPECT_THAT(RecordedChestAds(), testing::IsEmpty());
    }
}

TEST(Chests, EachKindPaysOnce) {
    Player player = QuietPark([](PlayerData& save) { save.staffInventory.Add("STF04", 1); });
    // The buff is a percentage: 25 makes a factor of 1.25.
    const float staffFactor = 1 + Design().GetStaffData("STF04")->GetCurrentLvData(1).GetBuffParameter1Float() / 100;
    // Has to listen before the chest is tapped, or the prompt would be missed.
    AdEventLog<WatchVideoPanel> events;

    FindChest(player, {Chest::softCurrency, "60"});
    OpenChest(player, "continueButton");
    const float coins = AsFloat(player.Coins());
    // An idle income of 10 with a factor of 1.25 has to pay 10 * 60 * 1.25 = 750 coins.
    EXPECT_THAT(coins, IsAbout(IdleIncome(player) * 60 * staffFactor));
    EXPECT_THAT(events.names, ElementsAre("prompt", "accept", "success", "close"));

    // An amount that is no number pays nothing, but the chest still opens and is used up.
    FindChest(player, {Chest::softCurrency, "plenty"});
    OpenChest(player, "continueButton");
    EXPECT_EQ(AsFloat(player.Coins()), coins);

    // Copies the chest's pointer to its ride, which is still needed once the chest is gone. The
    // ticket is read before the boost so that the two prices can be compared.
    const auto ride = FindChest(player, {Chest::structureBooster, "3", 300}).content;
    const float ticket = AsFloat(ride->TicketPrice());
    EXPECT_TRUE(player.Sees(ride->m_displayName() + " pay x3 for 5m"));
    OpenChest(player, "closeButton");
    EXPECT_THAT(AsFloat(ride->TicketPrice()), IsAbout(ticket * 3));

    // The chest's 2 multiplies the duration and not the speed: 2 * 300 = 600 seconds, shown as 10m
    // 0s.
    Design().data.boosterData.GetData("BS02")->data.Booster_Duration = 300;
    FindChest(player, {Chest::speedBooster, "2"});
    EXPECT_TRUE(player.Sees("10m 0s"));
    OpenChest(player, "continueButton");
    EXPECT_NEAR(Saved().speedBoosterTimer, 600, 1);
}

// A video that does not pay, and then one that does, by the watch button of a chest's window: the chest plays each and
// keeps what the window does with the answer, and a second finger's tap asks for no second video.
void WatchUnpaidThenPaid(Player& player, const Floating_Chest_Box& chest, const std::string& watchButton) {
    // Both attempts go through the same window: the unpaid one must leave it open with the coins
    // at 0, and the paid one must work without tapping the chest again. The chest is looked at
    // before collecting, as it does not outlive that.
    TapTwice(player, watchButton);
    EXPECT_TRUE(chest.successCallback) << "the chest holds the window's answer";
    WatchNetworkAd(player, 6s, false);
    EXPECT_TRUE(player.IsVisible(watchButton)) << "open for another try";
    EXPECT_EQ(AsFloat(player.Coins()), 0);

    TapTwice(player, watchButton);
    WatchNetworkAd(player, 6s, true);
    EXPECT_TRUE(chest.successCallback) << "kept after the answer";
    player.Tap("FloatingChestBoxPanel_Boost/continueButton");
    EXPECT_THAT(AsFloat(player.Coins()), IsAbout(IdleIncome(player) * 60));
    EXPECT_EQ(Saved().floatingBoxRewardOrder, 1);
}

TEST(Chests, OpenThroughTheirOwnVideoOnlyWhenItPays) {
    // The ad network has an ad to give from the start, so the chest plays that one and not the
    // trailer.
    Player player = QuietPark({}, [] { TestAds::Get().hasFill = true; });
    AdEventLog<WatchVideoPanel> events;
    // Goes into the same list as the ad events, which fixes its place among them: after the
    // success and before the close.
    WatchVideoPanel::onCollectReward.Add(&events, [&](Floating_Chest_Box&) { events.names.emplace_back("collect"); });

    WatchUnpaidThenPaid(player, FindChest(player, {Chest::softCurrency, "60"}), "WatchVideoPanel/watchButton");
    // One prompt serves both attempts. Each has a single accept although its button was tapped
    // twice.
    EXPECT_THAT(events.names, ElementsAre("prompt", "accept", "close", "accept", "success", "collect", "close"));
}

// The collect window's own prompt page, which only a binding in the scene opens, plays the same way; analytics records
// its offer.
TEST(Chests, OpenThroughTheirOwnVideoFromTheCollectWindowsPrompt) {
    Player player = QuietPark({}, [] { TestAds::Get().hasFill = true; });
    AdEventLog<FloatingChestBoxPanel> events;
    Floating_Chest_Box& chest = FindChest(player, {Chest::softCurrency, "60"});
    // Closes the usual window but leaves the chest afloat, so that the other window can be opened
    // for the same chest.
    player.Back();
    player.Find<FloatingChestBoxPanel_Boost>().OnChestBoxShowConfirm(chest);

    WatchUnpaidThenPaid(player, chest, "FloatingChestBoxPanel_Boost/watchAdsButton");
    EXPECT_TRUE(player.HasLogged("ad watched"));
    EXPECT_THAT(events.names, ElementsAre("prompt", "accept", "close", "accept", "success", "close"));
    // Both videos are shown and closed, but only the paid one makes an impression.
    EXPECT_THAT(RecordedChestAds(),
                ElementsAre("adPrompt", "adShow", "adClosed", "adShow", "adImpression", "adClosed"));
}

TEST(Chests, StayAfloatUntilRefused) {
    Player player = QuietPark();
    FindChest(player, {Chest::softCurrency, "60"});
    // Going back is no refusal: the chest is still there to be tapped.
    player.Back();

    player.Tap("Chest");
    player.Tap("WatchVideoPanel/noThankButton");
    EXPECT_THAT(player.FindAll<Floating_Chest_Box>(), testing::IsEmpty());
    // A refused chest leaves the sequence where it was, so its reward is not used up.
    EXPECT_EQ(Saved().floatingBoxRewardOrder, 0);
    EXPECT_EQ(AsFloat(player.Coins()), 0);
}

TEST(Chests, OpenWithoutAVideoOnceTheirShortcutHasSoldTheNoAdsPack) {
    Player player = QuietPark();
    FindChest(player, {Chest::softCurrency, "60"});
    player.Tap("WatchVideoPanel/noAdButton");
    player.Tap("NoAdsPanel/btnShop");
    player.Tap("ServiceDialog/buyButton");
    player.Tap("IAPFlowPanel/btnCollect");
    // The chest has stayed afloat behind the shop windows and is tapped again with the pack now
    // owned.
    player.Step(1s);

    player.RevealAndTap("Chest");
    EXPECT_FALSE(player.IsVisible("WatchVideoPanel/noAdButton"));
    player.Tap("WatchVideoPanel/watchButton");
    player.Tap("FloatingChestBoxPanel_Boost/continueButton");
    EXPECT_GT(player.Coins(), 0);
}

TEST(AdPier, VideosFillTheBoatUpToTheCapUntilTheBoostEnds) {
    // A video adds 10 guests up to a cap of 25, and the boost lasts 5400 seconds. The huge minimum
    // idle time keeps the absence later on from counting as one.
    Player player = QuietPark({}, [] {
        Tuning().adPierVisitorAmount = 10;
        Tuning().adPierMaxVisitor = 25;
        Tuning().adPierBoostDuration = 5400;
        Tuning().minIdleTime = 1e9;
    });
    // Refers to the live save, so the later reads see the count and time of that moment.
    const AdPierInventory& boost = Saved().adPierInventory;
    const Piers& pier = player.Find<Piers>("PR03");
    // Watches one video from the pier and goes back until the panel is closed, then returns the
    // number of guests in the boat. With the no-ads pack there is no trailer to wait for.
    const auto watchAndGoBack = [&] {
        player.RevealAndTap("PR03/tapArea");
        TapTwice(player, "SpecialVisitorsPanel/promptBtn");
        if (!Saved().isNoAds) WatchTrailer(player);
        while (player.IsOpen("SpecialVisitorsPanel")) player.Back();
        return boost.GetVisitorCount();
    };

    EXPECT_FALSE(pier.boat);
    EXPECT_EQ(watchAndGoBack(), 10);
    EXPECT_TRUE(pier.boat);
    const auto start = boost.GetTime();

    Saved().isNoAds = true;
    AdEventLog<SpecialVisitorsPanel> events;
    EXPECT_EQ(watchAndGoBack(), 20);
    // With the pack the reward comes during the tap itself, so success and close are noted ahead
    // of accept.
    EXPECT_THAT(events.names, ElementsAre("prompt", "success", "close", "accept"));

    // The offer is down to 5 as the boost ends.
    player.Away(5400s);
    player.Step(1.1s);
    // The ended boost has emptied the boat, so the count starts again at 10; the third video has
    // room for 5 and not 10.
    for (const int expected : {10, 20, 25}) EXPECT_EQ(watchAndGoBack(), expected);
    EXPECT_GT(boost.GetTime(), start);

    player.RevealAndTap("PR03/tapArea");
    // 5400 seconds are 1.5 hours. With the boat full, the panel shows its maxed state in place of
    // the button.
    EXPECT_TRUE(player.Sees("for 1.5 h"));
    EXPECT_TRUE(player.IsVisible("SpecialVisitorsPanel/maxedObj"));
    EXPECT_FALSE(player.IsVisible("SpecialVisitorsPanel/promptBtn"));
}

// Guests are about, and so are their tickets: a test can rely on every wallet but the coins.
struct BubbleRewards : testing::Test {
    // Waits for a guest, has it put up a bubble by the given trigger and returns that bubble. The
    // callback counts in ended when the bubble is over, which lets a test see that it ends once.
    Emoji& BubbleOver(void (GuestEmojiController::*trigger)(std::function<void()>)) {
        EXPECT_TRUE(player.StepUntil([this] { return !player.FindAll<GuestEmojiController>().empty(); }));
        GuestEmojiController& guest = *player.FindAll<GuestEmojiController>().front();
        (guest.*trigger)([this] { ++ended; });
        return *guest.currentEmoji;
    }
    void TapVideoBubble() { Emoji::onShowConfirm(BubbleOver(&GuestEmojiController::TriggerRewardedVideoEmoji)); }

    // Declared ahead of the player, so it is destroyed after it and a late callback still has a
    // counter to write to.
    int ended = 0;
    // With the no-ads pack the watch button pays without a video. The order of the four rewards is
    // the one that the restart test takes them in.
    Player player = QuietPark([](PlayerData& save) { save.isNoAds = true; },
                              [] {
                                  using enum EmojiOrder::Reward;
                                  Tuning().isSpawnVisitor = true;
                                  Design().data.emojiOrder.rewardOrder = {
                                      {hardCurrency, 5},
                                      {softCurrency, 30},
                                      {coinBooster, 2},
                                      {speedBooster, 2}
                                  };
                              });
};

TEST_F(BubbleRewards, AHeartPaysOneHeart) {
    const float before = AsFloat(Saved().heartCurrency);
    Emoji::onHeartTap(BubbleOver(&GuestEmojiController::TriggerHeartEmoji));
    EXPECT_EQ(AsFloat(Saved().heartCurrency), before + 1);
    EXPECT_EQ(ended, 1);
}

TEST_F(BubbleRewards, AVipPaysTheEventsTokens) {
    const float before = AsFloat(Saved().eventCurrency);
    Tuning().eventEmojiReward = 2.7f;
    // The bubble is a heart's, but the event raised decides the payment: tokens, with the fraction
    // of 2.7 kept.
    Emoji::onVIPTap(BubbleOver(&GuestEmojiController::TriggerHeartEmoji));
    EXPECT_THAT(AsFloat(Saved().eventCurrency), IsAbout(before + 2.7f));
}

TEST_F(BubbleRewards, AWatchedRewardWaitsThroughARestartAndTheSequenceGoesRound) {
    const float gems = AsFloat(player.Gems());
    TapVideoBubble();
    player.Tap("EmojiPanel/watchAdsButton");
    // Leaves the window after the video without collecting, so the reward is owed but not paid.
    player.Tap("EmojiPanel/xCollectButton");
    Saved().enterGameCount = 0;
    player.Restart();
    EXPECT_EQ(AsFloat(player.Gems()), gems);

    // The next bubble offers the owed reward for collecting, with no second watch. Two taps pay 5
    // gems once.
    TapVideoBubble();
    TapTwice(player, "EmojiPanel/continueCollectButton");
    EXPECT_EQ(AsFloat(player.Gems()), gems + 5);
    // One end for two bubbles: the one cut off by the restart never reports its own.
    EXPECT_EQ(ended, 1);

    const auto takeNext = [this] {
        TapVideoBubble();
        player.Tap("EmojiPanel/watchAdsButton");
        player.Tap("EmojiPanel/continueCollectButton");
    };
    const auto duration = [](std::string_view uid) {
        return Design().data.boosterData.GetData(uid)->data.Booster_Duration;
    };
    takeNext();
    // Guests buy tickets meanwhile, so the coins can only be checked from below.
    EXPECT_GE(AsFloat(player.Coins()), IdleIncome(player) * 30);
    takeNext();
    // The reward's 2 multiplies the booster's duration: 60 seconds would run for 120. One second
    // is allowed for the time that passes.
    EXPECT_NEAR(Saved().coinBoosterInventory.GetTimer("BC01"), 2 * duration("BC01"), 1);
    takeNext();
    EXPECT_NEAR(Saved().speedBoosterTimer, 2 * duration("BS01"), 1);

    TapVideoBubble();
    player.Tap("EmojiPanel/noThanksButton");
    // The fifth bubble is back at the first reward. Unlike a chest, a refused bubble still moves
    // the sequence on, from the start to 1, while the gems stay as they were.
    EXPECT_EQ(Saved().emojiRewardOrder, 1);
    EXPECT_EQ(AsFloat(player.Gems()), gems + 5);
}

}  // namespace
}  // namespace velmora
