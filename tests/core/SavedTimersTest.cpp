/*
 * Checks the countdowns that a save keeps: boosters, shop cooldowns, daily deals and event
 * achievements. Each test fills an inventory directly, moves time on by updating it or by
 * simulating the clock, and looks at what remains. The cases are the awkward ones, such as long
 * absences, timers that end together and an entry removed from within its own callback.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/save/PlayerData.h"
#include "platform/host/Clock.h"
#include "rewards/boosters/BoosterData.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

BoosterContentData Booster(std::string uid, float cooldown) {
    BoosterContentData row;
    row.uniqueID = std::move(uid);
    row.data.Booster_CoolDown = cooldown;
    return row;
}

TEST(SavedTimers, ABoosterServesItsWholeCooldownAfterALongAbsence) {
    CoinBoosterInventory boosters;
    boosters.AddBooster(Booster("BC03", 0), CoinBoosterInventory::kPermanent);
    boosters.AddBooster(Booster("BC00", 3600), 100);
    boosters.AddBooster(2, 50, "STF01");
    boosters.GetData("STF01")->onTimerExpired.Add([&] { boosters.RemoveBooster("STF01"); });

    // BC00's 100 seconds are long over, yet the other 7100 are not taken off its cooldown, which
    // starts at the full 3600. STF01 removes itself while Update is running.
    boosters.Update(7200);
    EXPECT_THAT(boosters.GetActiveBoosterMultiplier(), ElementsAre("BC03"));
    EXPECT_EQ(boosters.GetTimer("BC00"), 3600);

    boosters.Update(3600);
    boosters.Update(0);
    ASSERT_EQ(boosters.data.size(), 1u);
    EXPECT_EQ(boosters.GetTimer("BC03"), CoinBoosterInventory::kPermanent);
}

TEST(SavedTimers, CooldownsThatEndTogetherAreAllAnnouncedAsEnded) {
    IAPCooldownInventory cooldowns;
    cooldowns.Add("first", 1);
    cooldowns.Add("second", 1);
    cooldowns.Add("long", 9);
    engine::Referable listener;
    std::vector<std::string> ended;
    IAPCooldownInventory::onCooldownFinish.Add(&listener, [&](const std::string& uid) {
        // The entry must still be there while its end is announced, as GetData is dereferenced
        // here; it is gone once Cooldown returns.
        if (cooldowns.GetData(uid)->isCooldownEnd) ended.push_back(uid);
    });

    cooldowns.Cooldown();

    EXPECT_THAT(ended, UnorderedElementsAre("first", "second"));
    ASSERT_EQ(cooldowns.datas.size(), 1u);
    EXPECT_EQ(cooldowns.GetData("long")->timer, 8);
}

TEST(SavedTimers, MissedDaysOfADailyDealDoNotPileUp) {
    DailyRewardInventory deals;
    deals.AddDailyReward("deal", 3);
    for (int visit = 0; visit < 3; ++visit) {
        ASSERT_THAT(deals.GetCollectableDailyRewardsUID(), ElementsAre("deal"));
        deals.Collected(deals.GetCollectableDailyRewardsUID());
        // One second short of a day nothing is due; five more days make one reward due, not five.
        deals.Update(86'399);
        EXPECT_FALSE(deals.IsHadDailyRewardToCollectToday());
        deals.Update(5 * 86'400);
    }
    EXPECT_TRUE(deals.data.empty());
}

TEST(SavedTimers, ANewDayDropsOnlyTheClaimedEventAchievements) {
    engine::Clock::Simulate(engine::FromCalendar({2030, 3, 5, 23, 59, 0}));
    Event_Inventory pass;
    EXPECT_TRUE(pass.ResetDaily());
    pass.UpdateAchievementsProgress(1, 1, 9, 3);
    pass.UpdateAchievementsProgress(2, 1, 9, 3);
    pass.UpdateAchievementsProgress(2, 1, 9, 4);
    pass.ClaimAchievements(1, 9);
    EXPECT_FALSE(pass.ResetDaily());

    engine::Clock::Advance(60);
    EXPECT_TRUE(pass.ResetDaily());
    // Set back before the ASSERT, which on failure would leave the test with the clock still
    // simulated.
    engine::Clock::FollowSystem();

    ASSERT_EQ(pass.achievementsDatas.size(), 1u);
    EXPECT_EQ(pass.GetAchievementsData(2, 9)->progress, SuperBigFloat(7));
}

}  // namespace
}  // namespace velmora
