/*
 * Plays the park through a simulated player and checks what the bubbles over guests and the staff
 * figures give, when they may be tapped, and that none pays twice. The bubble tests share a
 * fixture with one guest held still and moods switched off, so a bubble appears only when a test
 * asks for it. The staff tests start from a prepared save and follow a figure through reward and
 * cooldown. Most checks compare the saved wallets and timers before and after a tap, with the
 * game's time moved on by steps.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/Data.h"
#include "core/design/Database.h"
#include "core/design/StaffData.h"
#include "core/numbers/AmountText.h"
#include "core/save/PlayerSave.h"
#include "guests/emoji/Emoji.h"
#include "guests/emoji/GuestEmojiController.h"
#include "guests/emoji/GuestEmojiManager.h"
#include "guests/paths/PathLogic.h"
#include "guests/piers/Piers.h"
#include "guests/staff/Staff.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "platform/ui/Image.h"
#include "progression/staff/StaffRewardCollectPanel.h"
#include "rewards/emoji/EmojiPanel.h"
#include "standins/EventJournal.h"
#include "support/Amounts.h"
#include "support/ParkStages.h"
#include "world/World.h"

namespace velmora {
namespace {

// One guest standing on the first pier of an otherwise empty park, who has no moods unless asked.
class Bubbles : public testing::Test {
protected:
    // The player member is already running when this body starts. Moods are switched off before
    // the guest is spawned, so it arrives without one, and it is paused so that it stays in reach
    // of the taps.
    Bubbles() {
        Tuning().normalEmojiChance = 0;
        Piers& pier = player.Find<Piers>("PR00");
        pier.PrewarmSpawn(*pier.reservePath);
        guest = &player.Find<Visitor>();
        guest->isPauseMovement = true;
    }

    // Raises the chance until a bubble appears and then drops it again, so no second mood follows.
    // A failed assertion leaves only this helper: the test goes on, with the chance still at 100.
    void ShowMood() {
        Tuning().normalEmojiChance = 100;
        ASSERT_TRUE(player.StepUntil([this] { return Bubble() != nullptr; }));
        Tuning().normalEmojiChance = 0;
    }

    // Does what a ride does to the bubble: hides it for a second, in which none may be seen, and
    // then allows it again.
    void TakeARide() {
        guest->SetEmojiActive(false);
        EXPECT_TRUE(player.FindAll<Emoji>().empty());
        player.Step(1s);
        guest->SetEmojiActive(true);
    }

    // Null while the guest has no bubble.
    Emoji* Bubble() const { return guest->emojiController->currentEmoji.Get(); }

    // Without prewarmed guests, managers or coins, the constructor's guest is the only one at the
    // start, and the coins after a tap are the reward alone.
    Player player = kOpeningDay.Start(1, [](PlayerData& save) {
        save.prewarmVisitor = false;
        save.upgrade_Manager_Inventory.datas.clear();
        save.softCurrency = {};
    });
    Visitor* guest;
};

TEST_F(Bubbles, AMoodPaysSecondsOfIncomeButNeverLessThanTheMinimum) {
    Tuning().normalEmojiCoinReward = 10;
    // Ten seconds of idle income, matching the mood's reward set above.
    const SuperBigFloat reward = player.Find<World>().GetIdleEarning(true).Multiply(10);
    ShowMood();
    player.Tap("Visitor 0(Piers Prewarm)/Emoji");
    EXPECT_EQ(player.Coins(), reward);
    player.Step(2s);
    EXPECT_TRUE(player.Sees(AmountText(reward))) << "on the counter, once the pop-up has gone";
    EXPECT_FALSE(Bubble());

    // The minimum is above ten seconds of this park's income, so the second mood pays 500 and the
    // total is the first reward plus 500.
    Tuning().normalEmojiMinReward = 500;
    ShowMood();
    player.Tap("Visitor 0(Piers Prewarm)/Emoji");
    EXPECT_EQ(player.Coins(), reward.Plus(500));
    // One bubble object in all, hidden ones included: the second mood has reused the first one's.
    EXPECT_EQ(player.FindAll<Emoji>(true).size(), 1);
}

TEST_F(Bubbles, AMoodCutShortByARideMakesWayForTheNext) {
    ShowMood();
    TakeARide();
    EXPECT_FALSE(Bubble());
    // Fails if the guest still counts the lost mood as showing and so never gets another.
    ShowMood();
    EXPECT_EQ(player.FindAll<Emoji>(true).size(), 1);
}

TEST_F(Bubbles, AHeartOutlastsMoodsAngerAndRidesUntilItIsCollected) {
    ShowMood();
    guest->AddHeart();
    // Kept to prove later that the same bubble is still there, and not a new one in its place.
    Emoji* heart = Bubble();
    guest->AddAngry();
    // Far longer than anger lasts, which AngerPasses finds gone after 1.6 seconds.
    player.Step(6s);
    TakeARide();
    ASSERT_EQ(Bubble(), heart);
    EXPECT_TRUE(heart->heartEmoji->IsActive());

    int collected = 0;
    GuestEmojiManager::onHeartSuccess.Add(guest, [&] { ++collected; });
    heart->OnHeartTap();
    EXPECT_EQ(collected, 1);
    EXPECT_FALSE(guest->isAnyEmojiShow());
    // Once collected, the heart must no longer keep moods away.
    ShowMood();
}

TEST_F(Bubbles, AngerPasses) {
    guest->AddAngry();
    EXPECT_TRUE(guest->isAnyEmojiShow());
    player.Step(1.6s);
    // The flags and the bubble are checked apart, since a flag left behind would block later
    // bubbles with nothing to see.
    EXPECT_FALSE(guest->isAnyEmojiShow());
    EXPECT_FALSE(Bubble());
}

TEST_F(Bubbles, AVipBubbleSurvivesAngerAndRidesAndIsClaimedOnce) {
    guest->isVIPVisitor = true;
    guest->AddVIPEmoji();
    guest->AddAngry();
    TakeARide();
    ASSERT_TRUE(Bubble() && Bubble()->vipEmoji->IsActive());

    int taps = 0;
    Emoji::onVIPTap.Add(guest, [&] { ++taps; });
    player.Tap("Visitor 0(Piers Prewarm)/Emoji");
    // A refresh after the claim must not bring the bubble back, although the guest is still a VIP.
    guest->RefreshVIPEmoji();
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(Bubble());
}

TEST_F(Bubbles, ThoseLostByGoingHomeAreReported) {
    std::vector<std::string> lost;
    Visitor::onHeartEmojiDisappear.Add(guest, [&] { lost.push_back("heart"); });
    Visitor::onEventEmojiDisappear.Add(guest, [&] { lost.push_back("vip"); });
    guest->isVIPVisitor = true;
    guest->AddVIPEmoji();
    guest->AddHeart();

    // Clears the guest as going home does. Each kind is reported by its own event, the heart
    // first, although the VIP bubble was added before it.
    guest->ResetEmojiVariable();

    EXPECT_THAT(lost, testing::ElementsAre("heart", "vip"));
    EXPECT_TRUE(player.FindAll<Emoji>().empty());
}

// Every analytics event so far that names this ad placement.
std::vector<std::string> RecordedAds(std::string_view placement) {
    // The journal holds one JSON object to a line. Events without a placement count as having an
    // empty one, so they are passed over instead of throwing.
    std::vector<std::string> recorded;
    std::ifstream journal(engine::Files::DataPath(EventJournal::kFile));
    for (std::string text; std::getline(journal, text);) {
        const auto line = engine::Json::parse(text);
        if (line["service"] == "analytics" && line["params"].value("adPlacement", "") == placement) {
            recorded.push_back(line["event"]);
        }
    }
    return recorded;
}

// The bubble plays the video itself and keeps what the panel will do once it has been watched. Analytics hears only the
// windows' video offers, which this is not.
TEST_F(Bubbles, AVideoBubblePaysOnceForEachWatchedVideoAndEndsWithoutOne) {
    using enum EmojiOrder::Reward;
    // Three different sums, so the total shows which step of the sequence was paid: 5, then 5 + 7
    // = 12. The 9 is declined, and the sequence comes round to 5 again, which makes 17.
    Design().data.emojiOrder.rewardOrder = {{hardCurrency, 5}, {hardCurrency, 7}, {hardCurrency, 9}};
    int rewarded = 0;
    EmojiPanel::onRewarded.Add(guest, [&](const std::string&) { ++rewarded; });
    const float gems = AsFloat(player.Gems());
    // Puts a new video bubble on the guest and opens its panel, up to the choice between watching
    // and declining.
    const auto offer = [&] {
        guest->AddRewardedVideo();
        player.Tap("Visitor 0(Piers Prewarm)/Emoji");
        EXPECT_TRUE(player.IsVisible("EmojiPanel/watchAdsButton"));
    };

    offer();
    player.Tap("EmojiPanel/watchAdsButton");
    player.Step(30.1s);
    player.Tap("Fake_Ad_Panel/btnClose");
    EXPECT_EQ(rewarded, 1);
    player.Tap("EmojiPanel/continueCollectButton");
    EXPECT_EQ(AsFloat(player.Gems()), gems + 5);
    // Both the flag and the bubble must go, or the guest could not offer another video.
    EXPECT_FALSE(guest->isRewardedVideoEmojiShow);
    EXPECT_FALSE(Bubble());
    ASSERT_TRUE(player.IsOpen("NoAdsPanel")) << "after the first video";
    player.Back();

    // Now the reward can be collected straight away, with no video to sit through or close.
    Saved().isNoAds = true;
    offer();
    player.Tap("EmojiPanel/watchAdsButton");
    player.Tap("EmojiPanel/continueCollectButton");
    EXPECT_EQ(rewarded, 2);
    EXPECT_EQ(AsFloat(player.Gems()), gems + 12);

    offer();
    player.Tap("EmojiPanel/noThanksButton");
    EXPECT_FALSE(player.IsOpen("EmojiPanel"));
    EXPECT_FALSE(Bubble());
    // Declining uses up the third step as well, though it pays nothing.
    EXPECT_EQ(Saved().emojiRewardOrder, 3);
    EXPECT_EQ(rewarded, 2);
    EXPECT_THAT(RecordedAds("Emoji"), testing::IsEmpty());

    // The guest goes home during the video, and the bubble comes back from the pool as a heart: the video still pays
    // once, and the heart does not pay for it again.
    Saved().isNoAds = false;
    offer();
    player.Tap("EmojiPanel/watchAdsButton");
    guest->ResetEmojiVariable();
    guest->AddHeart();
    player.Step(30.1s);
    player.Tap("Fake_Ad_Panel/btnClose");
    player.Tap("EmojiPanel/continueCollectButton");
    // The order stood at 3, past the last of three steps, so the first one pays again: 12 + 5 =
    // 17.
    EXPECT_EQ(AsFloat(player.Gems()), gems + 17);
    EXPECT_EQ(rewarded, 3);

    const float hearts = AsFloat(Saved().heartCurrency);
    player.Tap("Visitor 0(Piers Prewarm)/Emoji");
    EXPECT_EQ(AsFloat(Saved().heartCurrency), hearts + 1);
    EXPECT_EQ(rewarded, 3);
    EXPECT_EQ(Saved().emojiRewardOrder, 1) << "round the sequence";
    EXPECT_FALSE(Saved().isVideoEmojiCollectable);
    EXPECT_EQ(player.FindAll<Emoji>(true).size(), 1);
}

// Taps the guest's bubble where it is on the screen, as a player who is following it would.
void TapBubbleOf(Player& player, Visitor& guest) {
    // Held still so that the bubble does not move away between being found and being tapped.
    // Afterwards the guest walks on, even if it was paused before.
    guest.isPauseMovement = true;
    const std::string path = guest.GetObject().name + "/Emoji";
    player.RevealAndTap(path);
    guest.isPauseMovement = false;
}

TEST(BubbleTimers, BringOneHeartAndOneVipBubbleAtATimeAndStartOverWhenItIsTapped) {
    // Pointers to members let the same steps run for both kinds, each with its own flag, clock and
    // wallet.
    struct Kind {
        bool isVIP;
        bool Visitor::* isShown;
        float PlayerData::* clock;
        Currency PlayerData::* wallet;
    };
    for (const Kind& kind :
         {Kind{false, &Visitor::isHeartEmojiShow, &PlayerData::heartEmojiTimePass, &PlayerData::heartCurrency},
          Kind{true, &Visitor::isEventEmojiShow, &PlayerData::eventEmojiTimePass, &PlayerData::eventCurrency}}) {
        SCOPED_TRACE(kind.isVIP ? "VIP" : "heart");
        Player player = kOpeningDay.Start(1, [&kind](PlayerData& save) {
            save.prewarmVisitor = false;
            save.*kind.clock = 0;  // the bubble's clock starts afresh
        });
        // With moods and the other event reward at zero, the wallet's rise by one can only come
        // from the tap.
        Tuning().normalEmojiChance = Tuning().eventVisitorEventReward = 0;
        Tuning().heartEmojiAppearTimer = Tuning().eventVisitorEmojiAppearTimer = 25;
        Tuning().eventEmojiReward = 1;
        // Set as each guest spawns, so that the carriers found later are of the kind under test.
        Visitor::onSpawned.Add(&player.Find<World>(),
                               [&](engine::Object& guest) { guest.Get<Visitor>()->isVIPVisitor = kind.isVIP; });
        const auto carriers = [&] {
            auto guests = player.FindAll<Visitor>();
            std::erase_if(guests, [&](Visitor* guest) { return !(guest->*kind.isShown); });
            return guests;
        };

        // Three seconds short of the 25 the timer needs. The exact moment is left open, since the
        // bubble also needs a guest to carry it.
        player.Step(22s);
        EXPECT_TRUE(carriers().empty());
        ASSERT_TRUE(player.StepUntil([&] { return !carriers().empty(); }));
        Visitor& guest = *carriers().front();
        // Stops the carrier from leaving with its bubble during the long wait.
        guest.isPauseMovement = true;
        // Longer than a whole timer, so a second bubble would have come if the first did not hold
        // it back.
        player.Step(30s);
        EXPECT_EQ(carriers().size(), 1);

        const SuperBigFloat before = Saved().*kind.wallet;
        TapBubbleOf(player, guest);
        EXPECT_EQ(before.Plus(1), Saved().*kind.wallet);
        // The tap sets the clock back to the start, and five seconds later it must be running
        // again, near 5.
        EXPECT_LT(Saved().*kind.clock, 1);
        player.Step(5s);
        EXPECT_NEAR(Saved().*kind.clock, 5, 1);
    }
}

TEST(StaffFigure, GivesHeartsOrFireworksByItsSkill) {
    Player player = Player::From("tutorial-done");
    // Hires the figure, taps it and collects. The first level's data is returned, so the expected
    // sums come from the design and not from numbers written here.
    const auto collect = [&](const std::string& uid) {
        Save().GiveStaffCard(uid, 1);
        player.RevealAndTap("Staff/" + uid);
        player.Tap("StaffRewardCollectPanel/continueCollectButton");
        return player.Find<Staff>(uid).staffData->GetCurrentLvData(0);
    };

    const SuperBigFloat before = Saved().heartCurrency;
    const auto hearts = collect("STF07");
    EXPECT_EQ(before.Plus(hearts.GetBuffParameter1Float()), Saved().heartCurrency);

    const auto fireworks = collect("STF13");
    EXPECT_EQ(player.Find<Structures>("ST00").boostMultiplier, fireworks.GetBuffParameter1Float());
    // The timers already run while the panel closes, so they are compared within a second.
    EXPECT_NEAR(Saved().speedBoosterTimer, fireworks.GetBuffParameter2Float(), 1);
    EXPECT_NEAR(Saved().staffInventory.GetData("STF13")->timer, fireworks.GetBuffParameter3Float(), 1);
}

// A saved timer that has run out makes the figure ready, however the time passed: were it to start a full cooldown
// instead, a player would lose every cooldown that ends while the game is closed.
TEST(StaffFigure, IsReadyWhenItsCooldownRanOutWhileAwayOrClosedAndResumesOneThatDidNot) {
    for (const bool isClosed : {false, true}) {
        SCOPED_TRACE(isClosed ? "closed" : "in the background");
        Player player = Player::From("tutorial-done");
        Save().GiveStaffCard("STF07", 1);
        player.RevealAndTap("Staff/STF07");
        player.Tap("StaffRewardCollectPanel/continueCollectButton");
        const float cooldown = Saved().staffInventory.GetData("STF07")->timer;
        // Half of it must be well over the three seconds of tolerance below, or the check on the
        // remaining time would prove little.
        ASSERT_GT(cooldown, 60);
        EXPECT_FALSE(player.CanTap("Staff/STF07"));
        // Lets the time pass with the game closed or in the background, then clears away the
        // offline panel, which would cover the figure.
        const auto pass = [&](float seconds) {
            const Player::Duration time(seconds);
            isClosed ? player.Restart(time) : player.Away(time);
            player.Step(1.5s);
            if (player.IsOpen("OfflinePanel")) player.Tap("OfflinePanel/freeButton");
        };

        // Half the cooldown must be left: neither a fresh one nor none.
        pass(cooldown / 2);
        EXPECT_NEAR(Saved().staffInventory.GetData("STF07")->timer, cooldown / 2, 3);
        EXPECT_FALSE(player.CanTap("Staff/STF07"));

        // Only half was left, so a whole cooldown is more than enough to end it.
        pass(cooldown);
        EXPECT_TRUE(Saved().staffInventory.GetData("STF07")->isReadyToTap);
        EXPECT_EQ(player.Find<Staff>("STF07").imgCanvasReward->sprite.Key(),
                  Design().GetCurrencyIcon(RewardData::RewardType::Heart))
            << "the marker shows what a tap gives";
        player.RevealAndTap("Staff/STF07");
        // The flag alone is not enough: the figure must also take the tap and open its panel.
        EXPECT_TRUE(player.IsOpen("StaffRewardCollectPanel"));
    }
}

TEST(StaffFigure, PaysOnlyWhenReadyAndThenCoolsDown) {
    Player player = kOpeningDay.Start(1, [](PlayerData& save) {
        save.prewarmVisitor = false;
        save.upgrade_Manager_Inventory.datas.clear();
        save.softCurrency = {};
        save.staffInventory.Add("STF01", 0);
        // Three seconds still to run, so the figure starts out cooling down.
        save.staffInventory.GetData("STF01")->timer = 3;
    });
    EXPECT_EQ(player.FindAll<Staff>().size(), 1) << "only those hired stand in the park";
    Staff& figure = player.Find<Staff>("STF01");
    const StaffData& member = *figure.staffData;
    const auto entry = Saved().staffInventory.GetData("STF01");
    ASSERT_EQ(member.Buff_Type, StaffBuffType::Type::TapToGiveSoftCurrencyPeriodOfTime);

    figure.Show(true, false);
    EXPECT_FALSE(player.CanTap("Staff/STF01"));
    // Reports a collected reward while the figure is still cooling down, which must pay nothing.
    StaffRewardCollectPanel::onSuccess(member);
    EXPECT_EQ(player.Coins(), SuperBigFloat{});

    int offers = 0;
    Staff::onTapShow.Add(&figure, [&] { ++offers; });
    // Just past the three seconds set in the save.
    player.Step(3.5s);
    player.Tap("Staff/STF01");
    EXPECT_EQ(offers, 1);
    // The second report comes when the first has already started the cooldown, so the coins must
    // match a single reward.
    for (int i = 0; i < 2; ++i) StaffRewardCollectPanel::onSuccess(member);
    const float seconds = member.GetCurrentLvData(0).GetBuffParameter1Float();
    EXPECT_EQ(player.Coins(), player.Find<World>().GetIdleEarning(true).Multiply(seconds));
    EXPECT_EQ(entry->timer, member.GetCurrentCooldown(0));
    EXPECT_FALSE(figure.objCanvasReadyToTap->IsActive());

    // As the next start finds it, when the cooldown has run out while the game was closed.
    Saved().staffInventory.OfflineSecPass(member.GetCurrentCooldown(0) + 1);
    figure.Show(true, false);
    EXPECT_TRUE(entry->isReadyToTap);
}

}  // namespace
}  // namespace velmora
