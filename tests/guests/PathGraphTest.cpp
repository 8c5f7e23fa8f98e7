/*
 * Checks the park's network of walking paths and its layout against the rules the guests depend
 * on. The path tests start the whole park and follow the links between PathLogic segments, their
 * owners and the piers; they read the graph as it stands and step no time. The layout test needs
 * no Player and works on the outlines and trails of the park's design, testing them point by
 * point.
 */
#include <set>

#include "core/Data.h"
#include "guests/monorail/Monorail_Containers.h"
#include "guests/monorail/Monorail_Queue.h"
#include "guests/paths/PathLogic.h"
#include "guests/piers/Piers.h"
#include "platform/motion/BezierPath.h"
#include "scenes/park/Lanes.h"
#include "support/ParkStages.h"
#include "world/World.h"
#include "world/islands/Island.h"
#include "world/structures/StructuresData.h"

namespace velmora {
namespace {

void Build(const std::string& uid, bool isBuilt) {
    // The flag becomes level 1 or 0. It is written to the save of the running park, so LeadsTo has
    // to look at the current level on each call.
    Saved().inventorySaveStructures.GetStructureSaveData(uid)->lv = isBuilt;
}

// Where guests can turn up on an island: its ring, and the exits of whatever stands on it.
std::vector<const PathLogic*> StartsOn(const Island& island) {
    std::vector<const PathLogic*> starts;
    for (const auto& path : island.prewarmPathLogic) starts.push_back(path.Get());
    for (const auto& structure : island.structures) {
        // A structure without an exit path is skipped. The pointers returned are borrowed from the
        // park and last no longer than it does.
        if (structure->reservePath) starts.push_back(structure->reservePath.Get());
    }
    return starts;
}

TEST(PathGraph, LeadsEveryTeamHomeAcrossOpenLinksOnly) {
    Player player = kWholePark.Start();
    const World& world = player.Find<World>();
    const std::string links[] = {"ST18", "ST19", "ST15"};

    // Rides do not change the way round, so these eight are all the unlock states there are.
    for (int open = 0; open < 8; ++open) {
        // Bit i of open stands for links[i], which joins island i to island i + 1. With open = 5,
        // ST18 and ST15 are built and ST19 is not.
        for (int i = 0; i < 3; ++i) Build(links[i], open >> i & 1);
        for (size_t from = 0; from < world.islands.size(); ++from) {
            for (size_t to = 0; to < world.islands.size(); ++to) {
                // Sets the bits of all links between the two islands, whichever way the guest
                // goes. From 0 to 2 it is 4 - 1 = 3, so links 0 and 1; from 3 to 1 it is 8 - 2 =
                // 6, so links 1 and 2. On the same island it is 0, and the pier must be reachable
                // in every state.
                const int needed = (1 << std::max(from, to)) - (1 << std::min(from, to));
                for (const auto& pier : world.islands[to]->structures) {
                    if (!pier->structuresData->isPier) continue;
                    for (const PathLogic* start : StartsOn(*world.islands[from])) {
                        ASSERT_EQ(start->LeadsTo(*pier), (open & needed) == needed)
                            << start->GetObject().Path() << " to " << pier->Uid() << " with links " << open;
                    }
                }
            }
        }
    }
}

TEST(PathGraph, HasNoGapsAndNoSideTripSkipsAnother) {
    Player player = kWholePark.Start();
    for (const PathLogic* path : player.FindAll<PathLogic>()) {
        SCOPED_TRACE(path->GetObject().Path());
        EXPECT_TRUE(path->nextPath || path->isEndPath);
        // The ends of queues and the way into the monorail are exempt: their next segment need not
        // begin where they stop.
        if (path->isEndQueuePath || path->isMonorailEnterPath) continue;
        for (const auto& next : {path->nextPath, path->logicPath}) {
            if (!next) continue;
            EXPECT_LT(glm::distance(path->Path.PointAt(path->Length()), next->Path.PointAt(0)), 0.05f);
        }

        // A logicPath is the side trip to a structure, and nextPath is the way past it.
        const auto& owner = path->logicPath ? path->logicPath->structuresController : nullptr;
        if (!owner) continue;
        EXPECT_FALSE(path->structuresController || path->forceReturnNextPath);
        if (owner->structuresData->isBridge) continue;
        EXPECT_FALSE(path->nextPath->logicPath);
        // The exit of a structure joins the way one segment later, so a guest who took the side
        // trip never walks path->nextPath. A side trip starting from that segment would be missed,
        // which the check above rules out. Bridges are exempt from both.
        EXPECT_EQ(owner->reservePath->nextPath, path->nextPath->nextPath);
    }
}

TEST(PathGraph, FitsTheGamesNumbers) {
    Player player = kWholePark.Start();
    // The slower of the two kinds of guest decides, so the limits below hold for both.
    const float walkedInASecond = std::min(Tuning().visitorSpeed, Tuning().eventVisitorSpeed);
    std::set<int> teams;
    for (const auto& pier : player.Find<World>().piers) {
        // Insertion fails for a team already seen, so each pier needs a team of its own.
        EXPECT_TRUE(teams.insert(pier->spawnTeam).second);
        EXPECT_LT(pier->jumpPathLogic->Length(), walkedInASecond);
        EXPECT_LT(pier->queuePathsOut[0]->Length() + pier->queuePathsOut[1]->Length(), walkedInASecond);
    }

    const auto& stations = player.Find<Monorail_Queue>();
    // The queue is longest at the last level, and each guest in it needs a waiting path; the
    // outbound side needs kOutboundExtra more.
    const int longestQueue = player.Find<Structures>("ST15").structuresData->GetQueueCount(StructuresData::LAST_LV);
    EXPECT_GE(std::ssize(stations.pathLogicInboundToWait), longestQueue);
    EXPECT_GE(std::ssize(stations.pathLogicOutboundToWait), longestQueue + Monorail_Containers::kOutboundExtra);
}

TEST(ParkLayout, KeepsWalkersOnLandAndBoatsOffIt) {
    using namespace park;
    LoadData();  // the lots are given out by the design
    for (const IslandLayout& island : Islands()) {
        // A spare lot has to fit as well as the taken ones do.
        std::vector<RideSpot> lots = island.rides;
        std::ranges::copy_if(island.lots, std::back_inserter(lots),
                             [](const RideSpot& lot) { return lot.uid.empty(); });
        std::vector<Trail> onFoot{Ring(island)};
        for (const RideSpot& ride : lots) {
            const RideLanes lanes = LanesOf(island, ride);
            // The first 0.2 of the exit is cut off, because every point kept here must lie outside
            // the rims of all rides, including the one it leaves.
            onFoot.insert(onFoot.end(), {lanes.entrance, lanes.queue, lanes.exit.Slice(0.2f, lanes.exit.Length())});
            for (const glm::vec3 point : lanes.rim.Points()) ASSERT_TRUE(island.outline.Encloses(point)) << ride.uid;
        }
        for (const PierSpot& pier : island.piers) {
            const PierLanes lanes = LanesOf(island, pier);
            onFoot.push_back(lanes.toGate);
            const Trail route = lanes.boatIn.Then(lanes.boatOut);
            for (const glm::vec3 point : route.Points()) {
                // A boat has to clear every island and not just the one it serves, by half its
                // width plus 1.
                for (const IslandLayout& land : Islands()) {
                    ASSERT_FALSE(land.outline.Encloses(point)) << pier.uid;
                    ASSERT_GT(land.outline.DistanceTo(point), kBoatWidth / 2 + 1) << pier.uid;
                }
            }
        }
        for (const RideSpot& ride : lots) {
            const Trail rim = LanesOf(island, ride).rim;
            // Each rim is held against all trails of the island, so a ride may not stand in the
            // way to a neighbour or to a pier, and neither may a spare lot.
            for (const Trail& trail : onFoot) {
                for (const glm::vec3 point : trail.Points()) {
                    ASSERT_TRUE(island.outline.Encloses(point)) << island.name;
                    ASSERT_FALSE(rim.Encloses(point)) << ride.uid;
                }
            }
        }
        for (const glm::vec3 spot : island.staffSpots) EXPECT_TRUE(island.outline.Encloses(spot)) << island.name;
        // Unlike the staff, chests belong off the land, so a spot inside the outline is the
        // failure here.
        for (const glm::vec3 spot : island.chestSpots) EXPECT_FALSE(island.outline.Encloses(spot)) << island.name;
    }
}

}  // namespace
}  // namespace velmora
