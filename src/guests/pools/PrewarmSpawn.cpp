/*
 * Seats and scatters guests once the spawner has loaded, except on the first start or during the
 * tutorial. The constructor of Crowd surveys piers and islands for room; Place then draws a number
 * of guests and spends it on whole rides or single walkers until it is used up or the world is
 * full. The world must have been announced before the spawner reports its templates.
 */
#include "guests/pools/PrewarmSpawn.h"

#include "core/save/PlayerSave.h"
#include "core/startup/GameController.h"
#include "guests/paths/PathLogic.h"
#include "guests/piers/Piers.h"
#include "guests/pools/Spawner.h"
#include "platform/host/Random.h"
#include "progression/tutorial/TutorialManager.h"
#include "world/World.h"
#include "world/islands/Island.h"
#include "world/structures/StructuresData.h"

namespace velmora {
namespace {

using engine::Random;

constexpr int kBoatLoadsPerPier = 3;
constexpr float kRideStaysEmptyChance = 0.7f;

// One filling of the park: what there is to fill, and how many guests it gets.
class Crowd {
public:
    explicit Crowd(World& world) : world(world) {
        for (const auto& pier : world.piers) {
            if (pier->IsLock() || pier->IsAdPier()) continue;
            piers.push_back(pier.Get());
            extra += kBoatLoadsPerPier * pier->structuresData->Capacity();
        }
        for (const auto& island : world.islands) Survey(*island);
    }

    void Place() {
        if (piers.empty()) return;
        // With 40 seats, one pier for 10 and 5 prewarm paths, extra is 3 * 10 + 5 = 35, and the
        // draw lies between 40 and 75.
        for (int left = Random::Range(seats, seats + extra); left > 0 && world.currentVisitor < world.maximumVisitor;) {
            Structures* ride = rides.empty() ? nullptr : Random::Pick(rides);
            const int capacity = ride ? ride->structuresData->Capacity() : 0;
            // A ride is filled whole or passed over: it must fit under the world's limit and into
            // what is left, and even then its chance is 0.3.
            if (ride && world.currentVisitor + capacity < world.maximumVisitor &&
                Random::Value() > kRideStaysEmptyChance && left >= capacity) {
                Fill(*ride);
                // Spent even when Fill finds no home, and the ride leaves rides either way, so the
                // loop comes to an end.
                left -= capacity;
            } else {
                PlaceWalker(*Random::Pick(islands));
                --left;
            }
        }
    }

private:
    void Survey(Island& island) {
        extra += static_cast<int>(island.prewarmPathLogic.size());
        bool hasAnythingBuilt = false;
        for (const auto& structure : island.structures) {
            if (structure->IsLock()) continue;
            hasAnythingBuilt = true;
            if (structure->structuresData->isPier) continue;
            rides.push_back(structure.Get());
            seats += structure->structuresData->Capacity();
        }
        if (hasAnythingBuilt) islands.push_back(&island);
    }

    // The shop sells structures on an island that cannot be walked to yet, so not every pier will do.
    Piers* HomeFrom(const PathLogic& start) const {
        std::vector<Piers*> homes = piers;
        // The list homes is a copy, so that piers stays whole for the next guest.
        std::erase_if(homes, [&](const Piers* pier) { return !start.LeadsTo(*pier); });
        return homes.empty() ? nullptr : Random::Pick(homes);
    }

    void Fill(Structures& ride) {
        std::erase(rides, &ride);
        Piers* home = ride.reservePath ? HomeFrom(*ride.reservePath) : nullptr;
        if (!home) return;
        // The ride decides how many guests it seats, so the spawner's count before and after gives
        // the number: 12 and then 18 adds 6.
        const size_t before = home->spawner->VisitorsInUse();
        ride.PrespawnVisitorInto(*home);
        world.currentVisitor += static_cast<int>(home->spawner->VisitorsInUse() - before);
    }

    void PlaceWalker(Island& island) {
        if (island.prewarmPathLogic.empty()) return;
        PathLogic& path = *Random::Pick(island.prewarmPathLogic);
        if (Piers* home = HomeFrom(path)) {
            home->PrewarmSpawn(path);
            ++world.currentVisitor;
        }
    }

    World& world;
    std::vector<Piers*> piers;
    std::vector<Island*> islands;
    std::vector<Structures*> rides;
    int seats = 0;
    int extra = 0;
};

}  // namespace

void PrewarmSpawn::Awake() {
    GameController::onWorldSpawned.Add(this, [this](World& spawned) { world = spawned; });
    Spawner::onSpawnerLoaded.Add(this, &PrewarmSpawn::OnSpawnerLoaded);
}

void PrewarmSpawn::OnSpawnerLoaded() {
    // The first start stores true and places no guests; later starts read that true back.
    const bool isReturning = std::exchange(Saved().prewarmVisitor, true);
    if (!isReturning || TutorialManager::inTutorial) return;
    Crowd(*world).Place();
    onPrewarmSuccessSpawn();
}

}  // namespace velmora
