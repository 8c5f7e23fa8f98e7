/*
 * Lets parks of several stages run without a tap and checks that they keep moving and earning.
 * ParkWatch runs the frames, adds up the tickets through a callback, and once a second notes how
 * long each guest has stood still and each till has sold nothing. The test compares its head count
 * with the world's after every second, and judges the longest waits, the income and the number of
 * objects at the end.
 */
#include <cstdlib>
#include <map>

#include "guests/boats/Boat.h"
#include "guests/emoji/Emoji.h"
#include "guests/piers/Piers.h"
#include "guests/visitors/Visitor.h"
#include "support/Amounts.h"
#include "support/ParkStages.h"
#include "world/World.h"
#include "world/structures/StructuresData.h"

namespace velmora {
namespace {

// An hour, unless a slow build asks for less.
int SoakMinutes() {
    const char* wanted = std::getenv("VELMORA_SOAK_MINUTES");
    return wanted ? std::atoi(wanted) : 60;
}

// Follows every guest and every till while the park runs by itself.
class ParkWatch : public engine::Referable {
public:
    explicit ParkWatch(World& world) : world(world) {
        Structures::onReceiveTicketPrice.Add(this, [this](const SuperBigFloat& amount, Structures& till, Visitor&) {
            lastTicket[&till] = Now();
            earned.Add(amount);
        });
    }

    // On a slow phone's long frames, which are also the harder case for whoever has to stop at a slot.
    void RunForASecond() {
        // Twenty frames of 0.05 s make the one second.
        for (int frame = 0; frame < 20; ++frame) engine::Stage::RunFrame(0.05f);
        guests = 0;
        Visitor::all.ForEach([this](Visitor& guest) {
            Sighting& last = sightings[&guest];
            const engine::Vec3 position = guest.GetObject().Position();
            // A guest in the pool has the clock restarted each time, so only standing about in the
            // park counts. One last seen to move at 100 s and still there at 130 s has stood for
            // 30 s.
            if (guest.IsInPool() || position != last.position) last = {position, Now()};
            longestStandstill = std::max(longestStandstill, Now() - last.since);
            guests += !guest.IsInPool();
        });
        // Guests still waiting to land belong to the world's count too, so the two would differ
        // without them.
        for (const auto& pier : world.piers) guests += pier->WaitingToLand();
        for (Structures* till : world.GetWorldStructures()) {
            const StructuresData& row = *till->structuresData;
            if (till->IsLock() || row.IsFree() || row.isBridge || row.isAd) continue;
            // An entry that exists keeps its time. A till seen open for the first time starts from
            // now, so the time it was locked is not held against it.
            const double since = lastTicket.try_emplace(till, Now()).first->second;
            if (Now() - since <= longestDrySpell) continue;
            longestDrySpell = Now() - since;
            driestTill = till->Uid();
        }
    }

    int guests = 0;
    SuperBigFloat earned;
    double longestStandstill = 0;
    double longestDrySpell = 0;
    std::string driestTill;

private:
    struct Sighting {
        engine::Vec3 position{0};
        double since = 0;
    };

    static double Now() { return engine::Time::Now(); }

    World& world;
    std::map<Visitor*, Sighting> sightings;
    std::map<Structures*, double> lastTicket;
};

class ManagedPark : public testing::TestWithParam<std::tuple<ParkStage, int>> {};

TEST_P(ManagedPark, KeepsRunningByItself) {
    const auto& [stage, level] = GetParam();
    Player player = stage.Start(level);
    World& world = player.Find<World>();
    ParkWatch watch(world);

    for (int second = 0; second < SoakMinutes() * 60; ++second) {
        watch.RunForASecond();
        // Stops at the first second that differs, which is the one worth looking at.
        ASSERT_EQ(world.currentVisitor, watch.guests) << "after " << second << " s";
    }

    EXPECT_LT(watch.longestStandstill, 300);
    EXPECT_LT(watch.longestDrySpell, 300) << watch.driestTill;
    // The idle rate is per second, so an hour promises 3600 times as much; the real income may lie
    // between half and double that.
    const SuperBigFloat promised = world.GetIdleEarning(true).Multiply(SoakMinutes() * 60);
    EXPECT_THAT(AsFloat(watch.earned.Divide(promised)), testing::AllOf(testing::Gt(0.5f), testing::Lt(2)));
    EXPECT_LE(std::ssize(player.FindAll<Visitor>()), world.maximumVisitor);
    EXPECT_LE(Boat::all.Size(), 2 * world.piers.size());
    // With 40 visitor objects, for instance, up to 30 emoji may exist, pooled ones among the
    // visitors included.
    EXPECT_LE(player.FindAll<Emoji>(true).size(), Visitor::all.Size() / 2 + 10);
}

INSTANTIATE_TEST_SUITE_P(Stages, ManagedPark,
                         testing::Values(std::tuple{kOpeningDay, 1}, std::tuple{kHarbour, 150},
                                         std::tuple{kShopIsland, 30}, std::tuple{kPinewood, 30}, std::tuple{kDunes, 80},
                                         std::tuple{kMonorailOnly, 1}, std::tuple{kWholePark, 150}),
                         [](const auto& info) { return std::get<0>(info.param).name; });

}  // namespace
}  // namespace velmora
