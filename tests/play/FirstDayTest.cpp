/*
 * Lets a bot play one day of visits and checks the pace of each: no faults, no wait of three
 * minutes or more, and a quest claimed every time.
 */
#include <gmock/gmock.h>

#include "app/bot/Playthrough.h"
#include "support/TempFolder.h"

namespace velmora::bot {
namespace {

using testing::IsEmpty;
using testing::Optional;

constexpr double kMinute = 60;

TEST(FirstDay, LeadsFromTheTutorialToTheSecondIslandWithSomethingToBuyAllTheWay) {
    TempFolder folder;
    Playthrough playthrough({.dataDir = folder.path, .seed = 1});
    std::vector<VisitReport> visits;
    std::set<int> islands;

    while (visits.size() < Playthrough::kVisitsADay) {
        const VisitReport& visit = visits.emplace_back(playthrough.PlayNextVisit());
        SCOPED_TRACE(Describe(visit));
        EXPECT_THAT(visit.faults, IsEmpty());
        EXPECT_LT(visit.longestWait, 3 * kMinute);
        EXPECT_THAT(visit.questsClaimed, Not(IsEmpty()));
        EXPECT_THAT(visit.realOverIdle, Optional(testing::AllOf(testing::Gt(0.5f), testing::Lt(2.0f))));
        // The set spans the whole day, so the last check wants island 2 reached, however often,
        // and no other.
        for (const auto& [island, time] : visit.islandsReached) islands.insert(island);
    }

    EXPECT_THAT(visits.front().tutorialDone, Optional(testing::Lt(5 * kMinute)));
    EXPECT_THAT(islands, testing::ElementsAre(2));
}

}  // namespace
}  // namespace velmora::bot
