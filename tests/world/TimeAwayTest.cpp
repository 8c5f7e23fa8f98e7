/*
 * Checks what time away from the game brings: idle coins, shorter timers and a floating chest.
 * Each test boots a small park through Play, which also hooks up the recording of idle offers. It
 * then mixes absences (Away, or Restart for one that ends in a new boot) with played time (Step),
 * and compares the offers, the saved timers or its own counters with sums worked out beforehand.
 * The expected numbers depend on that order, since time away and time played do not count alike.
 */
#include <gtest/gtest.h>

#include "core/Data.h"
#include "rewards/chest/FloatingChestBoxPanel.h"
#include "rewards/chest/Floating_Chest_Box.h"
#include "support/Amounts.h"
#include "support/SmallPark.h"
#include "world/World.h"
#include "world/idle/IdleEarn.h"
#include "world/structures/StructuresData.h"

namespace velmora {
namespace {

// Notes what IdleEarn announces, through any number of restarts.
class TimeAway : public testing::Test {
protected:
    struct Offer {
        float coins;
        std::string minutes, minutesMax;
        float fill;
    };

    // Removing the listener before adding it keeps one subscription however often the hook runs; a
    // second one would record each offer twice and break the size checks. The hook replaces any
    // beforeBoot in the given park and captures the fixture, so the Player must not outlive it.
    Player Play(SmallPark park) {
        park.beforeBoot = [this] {
            IdleEarn::onIdleEarning.RemoveAll(&listener);
            IdleEarn::onIdleEarning.Add(&listener,
                                        [this](const auto& coins, const auto& minutes, const auto& max, float fill) {
                                            offers.push_back({AsFloat(coins), minutes, max, fill});
                                        });
        };
        return PlayerOf(park);
    }

    engine::Referable listener;
    std::vector<Offer> offers;
};

// The pier brings 8 guests at 5 coins every 10 s and the ride seats 4 at 10 coins every 6 s: (240 + 400) / 60 x 0.6.
constexpr float kStartingRate = 6.4f;

TEST_F(TimeAway, IsPaidAfterAPauseUpToTheCap) {
    for (const auto& [away, minutes, text] :
         {std::tuple{90min, 90.0f, "90/480 minutes"}, {30h, 480, "480/480 minutes"}}) {
        offers.clear();
        Player player = Play({});
        player.Away(118s);
        EXPECT_TRUE(offers.empty()) << "the minimum must be exceeded";

        // At 6.4 coins a minute, 90 minutes bring 576 coins, and 30 hours are cut to 480 minutes,
        // so 3072. The earlier 118 s are not carried over: they would add about 12.6 coins, far
        // beyond the tolerance.
        player.Away(away);
        ASSERT_EQ(offers.size(), 1u);
        EXPECT_NEAR(offers[0].coins, kStartingRate * minutes, 0.2);
        EXPECT_EQ(offers[0].minutes, text);
        EXPECT_EQ(offers[0].minutesMax, "480 min");
        EXPECT_NEAR(offers[0].fill, minutes / 480, 0.001);
    }
}

TEST_F(TimeAway, IsPaidAtTheSavedLevelsAfterAColdStartAndKeptUntilCollected) {
    Player player = Play({.levels = {{"ST00", 30}, {"ST01", 12}, {"ST16", 1}}});
    const float rate = AsFloat(player.Find<World>().GetIdleEarning(true));
    ASSERT_GT(rate, 5 * kStartingRate);

    player.Restart(1h);
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_NEAR(offers[0].coins / rate, 60, 0.2);

    // The first hour was never collected, so the second offer holds both: 120 minutes' worth, not
    // 60.
    player.Restart(1h);
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_NEAR(offers[1].coins / rate, 120, 0.4);
}

TEST_F(TimeAway, DoesNotIncludeTimePlayed) {
    Player player = Play({});
    player.Restart(10s);
    // Counted as absence, this would make 10 + 150 + 10 = 170 s.
    player.Step(150s);
    player.Restart(10s);
    EXPECT_TRUE(offers.empty());
}

TEST_F(TimeAway, RunsSkillsDownButAClockSetBackDoesNotReviveThem) {
    Player player = Play({.managers = {"ST00"}});
    auto& timers = Saved().upgrade_Manager_Effect_Inventory;
    timers.Add("ST00", 60, 180);

    player.Away(100s);
    // Duration and cooldown run down side by side: 180 - 100 leaves 80, while the 60 s of effect
    // are used up.
    EXPECT_NEAR(timers.GetData("ST00")->cooldown, 80, 2);
    player.Away(-1h);
    EXPECT_NEAR(timers.GetData("ST00")->cooldown, 80, 2);
    EXPECT_EQ(timers.GetDuration("ST00"), 0);
    EXPECT_TRUE(offers.empty());
}

TEST_F(TimeAway, ShortensTheQuestDelayAndIsAllThatEndsTheInviteCooldown) {
    Player player = Play({});
    int questsDue = 0, invitesDue = 0;
    World::onQuestDelayDone.Add(&listener, [&] { ++questsDue; });
    World::onInviteFriendsCooldownFinished.Add(&listener, [&] { ++invitesDue; });
    Saved().questInventory.isCollectReward = true;
    Saved().questInventory.delayTimer = 70;
    Saved().inviteFriendsInventory.inviteFriendsCooldown = 65;
    player.Find<World>().QuestDelayInitialize();
    player.Find<World>().InviteFriendsInitialize();

    player.Away(60s);
    // The absence leaves 10 s of the quest delay, so 8 s of play are too few and the next 10 s
    // finish it. The invite cooldown has 5 s left and stays unfinished through all 18 s played.
    player.Step(8s);
    EXPECT_EQ(questsDue, 0);
    player.Step(10s);
    EXPECT_EQ(questsDue, 1);
    EXPECT_EQ(invitesDue, 0);

    player.Away(10s);
    EXPECT_GT(invitesDue, 0);
}

TEST_F(TimeAway, BringsAChestThatStaysAndTheTimerBringsTheNext) {
    Player player = Play({.levels = {{"ST01", 1}}, .edit = [](PlayerData& save) { save.floatingBoxRewardOrder = 1; }});
    player.Restart(1h);
    Floating_Chest_Box& chest = *player.Find<World>().floatingChestBoxes.at(0);
    player.Step(2s);
    ASSERT_TRUE(chest.GetObject().IsActive());
    EXPECT_EQ(chest.content, nullptr);

    FloatingChestBoxPanel::onDiscard();
    // The next chest is due between 145 and 155 s after the discard.
    player.Step(145s);
    EXPECT_FALSE(chest.GetObject().IsActive());
    ASSERT_TRUE(player.StepUntil([&] { return chest.GetObject().IsActive(); }, 10s));
    ASSERT_NE(chest.content, nullptr);
    EXPECT_EQ(chest.content->uniqueID, "ST00");
}

}  // namespace
}  // namespace velmora
