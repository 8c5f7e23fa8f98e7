/*
 * Sums what the park earns, relays boat commands to its piers, and keeps the list of guests from
 * which the emoji timers draw. On waking it only subscribes to events and prepares the chest
 * boxes; the timers start when they are asked for. The idle rates come from EarningPerSecond,
 * which walks the rides and piers afresh at each call, so nothing needs updating when one of them
 * is unlocked.
 */
#include "world/World.h"

#include "core/Data.h"
#include "core/GameDataController.h"
#include "guests/piers/Piers.h"
#include "guests/visitors/Visitor.h"
#include "ui/camera/CenterPointFocus.h"
#include "world/islands/Island.h"
#include "world/structures/StructuresData.h"

namespace velmora {

void World::Awake() {
    Piers::onTransferVisitor.Add(this, &World::OnTransferVisitor);
    SubscribeBoatCommands();
    SetUpTimers();
    SetUpChests();
}

void World::SubscribeBoatCommands() {
    GameDataController::onSetSpawnBoat.Add(this, [this](bool isOn, float distance) {
        if (!isOn) return;
        // A distance of 0 or less names no place, so the pier simply sends its next boat.
        for (const auto& pier : piers)
            distance > 0 ? pier->SpawnBoatAtDistance(distance, false) : pier->SpawnNextBoat();
    });
    GameDataController::onForceSpawnBoatAtDistance.Add(this, [this](float distance) {
        for (const auto& pier : piers) pier->SpawnBoatAtDistance(distance, false);
    });
    GameDataController::onForceSpawnMoreBoat.Add(this, [this](int team) {
        for (const auto& pier : piers) {
            // A team of 0 or less addresses every pier.
            if (team <= 0 || pier->spawnTeam == team) pier->SpawnMoreBoat();
        }
    });
}

SuperBigFloat World::EarningPerSecond(bool dontCountBooster) const {
    SuperBigFloat fromRides;
    for (const Structures* ride : GetWorldEarnAbleStructures()) {
        if (!ride->IsLock()) fromRides.Add(ride->GetStructuresEarningPerMin(dontCountBooster));
    }
    SuperBigFloat fromPiers;
    for (const auto& pier : piers) {
        if (!pier->IsLock()) fromPiers.Add(pier->GetPiersEarningPerMin(dontCountBooster));
    }
    // The parts are rates per minute: rides at 600 and piers at 1200 give 1800 / 60 = 30 per
    // second.
    return fromPiers.Plus(fromRides).Divide(60);
}

SuperBigFloat World::GetIdleEarning(bool isUseMultiplier) const {
    return EarningPerSecond(false).Multiply(isUseMultiplier ? Tuning().idleMultiplier : 1);
}

SuperBigFloat World::GetIdleEarningNoBooster() const {
    // Leaves out the booster alone; the idle multiplier still applies.
    return EarningPerSecond(true).Multiply(Tuning().idleMultiplier);
}

std::vector<Structures*> World::GetWorldStructures() const {
    std::vector<Structures*> all;
    for (const auto& island : islands) {
        for (const auto& structure : island->structures) all.push_back(structure.Get());
    }
    return all;
}

std::vector<Structures*> World::GetWorldEarnAbleStructures() const {
    std::vector<Structures*> all;
    for (const auto& island : islands) {
        for (const auto& structure : island->EarnAbleStructures()) all.push_back(structure.Get());
    }
    return all;
}

std::vector<std::string> World::GetNonSkinsStructures() const {
    std::vector<std::string> uids;
    for (const Structures* structure : GetWorldStructures()) {
        // A structure with a choice of skins adds none of them, not even its first.
        if (structure->structuresData->IsHadMoreThanOneSkins()) continue;
        for (const auto& skin : structure->structuresData->skinsDatas) uids.push_back(skin->uniqueID);
    }
    return uids;
}

void World::DestroyAllBoatAndVisitor() {
    for (const auto& pier : piers) pier->DestroyAllBoatAndVisitor();
}

void World::AddAllCenterPoint() {
    for (const auto& point : allCenterPointFocus) point->AddDefaultCenterPoint();
}

void World::RefreshCenterPoint(int index) {
    // An unchanged index is dropped along with a bad one, so a repeated call does not set the
    // default centre point again. The remembered index starts at -1, so the first valid one gets
    // through.
    if (index < 0 || index >= std::ssize(allCenterPointFocus) || index == lastestUnlockIndex) return;
    lastestUnlockIndex = index;
    for (const auto& point : allCenterPointFocus) point->SetUnlock(point == allCenterPointFocus[index]);
    allCenterPointFocus[index]->SetDefaultCenterPoint();
}

// A guest is a candidate from entering an island until leaving it. Facebook visitors are not
// added; their entering falls through to the search, which then has nothing to erase.
void World::OnTransferVisitor(Visitor& visitor, bool isEnterIsland) {
    auto& candidates = visitorAvailableToAddSpecialEmoji;
    if (isEnterIsland && !visitor.isFacebookVisitor) {
        candidates.emplace_back(visitor);
    } else if (const auto found = std::find(candidates.begin(), candidates.end(), &visitor);
               found != candidates.end()) {
        candidates.erase(found);
    }
}

}  // namespace velmora
