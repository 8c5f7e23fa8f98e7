/*
 * Sends boats along a pier's route and keeps the progress bar in step with them. Requests for a
 * boat end in OrderBoat, whose routine waits for a tap where no manager is hired, then for the
 * boat templates, and has Launch place the boat. The list boats stays in launch order, which the
 * pausing code and the search for a follower rely on, while boat is the one that the bar refers
 * to. Distances along the route turn into seconds through TripSeconds.
 */
#include "core/Data.h"
#include "guests/boats/Boat.h"
#include "guests/paths/PathLogic.h"
#include "guests/piers/Piers.h"
#include "guests/piers/Piers_Event.h"
#include "guests/pools/Spawner.h"
#include "liveops/events/Event_Panel.h"
#include "platform/host/Random.h"
#include "progression/tutorial/TutorialManager.h"
#include "world/structures/StructuresData.h"
#include "world/structures/UI_Process.h"

namespace velmora {
namespace {

constexpr float kTappedStartDistance = 0.01f;
constexpr float kTutorialHeadStart = 0.3f;  // of the route, so that the very first boat is not long in coming

bool IsDrivingOut(const Boat& boat) {
    return boat.GetBoatState() == Boat::BoatState::driveOut;
}

}  // namespace

void Piers::StartSpawnBoat() {
    if (!mainObject->IsActive() || isBoatSpawn || !boatStartPath || IsAdPierWithoutGuests()) return;
    // Setting isRandomSpawn keeps Launch out of its random branch, so this boat starts at
    // boatStartPath.
    isBoatSpawn = isRandomSpawn = true;
    OrderBoat({});
}

void Piers::SpawnNextBoat() {
    if (IsLock()) return;
    SetAllBoatPauseState(false);
    OrderBoat({});
}

void Piers::SpawnBoatAtDistance(float distance, bool isNoRespawn) {
    if (IsLock() || IsAdPierWithoutGuests()) return;
    // RemoveBoatsFromPiers takes the boat out of boats, which is what brings this loop to its end.
    while (!boats.empty()) {
        Boat& replaced = *boats.back();
        replaced.SetActive(false);
        RemoveBoatsFromPiers(replaced);
    }
    OrderBoat({.isForceSpawn = true, .spawnDistance = distance, .isNoRespawnBoatWhenExitPiers = isNoRespawn});
}

void Piers::SpawnMoreBoat() {
    if (!IsLock()) OrderBoat({.isForceSpawn = true, .isNoRespawnBoatWhenExitPiers = true});
}

void Piers::OrderBoat(BoatOrder order) {
    isTapToStart = false;
    // One routine handle serves all orders, so a new order takes the place of one that is still
    // waiting.
    Restart(spawnBoatRoutine, SpawnBoatRoutine(order));
}

// The order is taken by value because the routine outlives the call that made it.
engine::Routine Piers::SpawnBoatRoutine(BoatOrder order) {
    co_await engine::NextFrame();
    if (!Tuning().isSpawnBoat && !order.isForceSpawn) co_return;

    if (!IsManagerHired() && !IsAdPier() && !isTapToStart) {
        isReadyToStart = true;
        co_await engine::Until([this] { return isTapToStart; });
        // A tap overrides the ordered distance. Both values are above zero, since zero could let
        // Launch choose a random start; a route of 200 gives the tutorial boat 60.
        order.spawnDistance = isFirstTutorialBoat ? kTutorialHeadStart * RouteLength() : kTappedStartDistance;
    }
    isReadyToStart = false;

    // ChooseBoat dereferences what the spawner returns, and that is null while a template is
    // missing.
    co_await engine::Until([this] { return spawner->IsBoatLoaded(); });
    Launch(ChooseBoat(), order);
}

Boat& Piers::ChooseBoat() {
    const engine::Template eventBoat = piers_Event->GetEventBoat();
    if (eventBoat && !Tuning().isNotUseEventSystem && Event_Panel::isInEventTime) {
        return *spawner->GetBoat(false, false, eventBoat);
    }
    piers_Event->BoatSent();
    return *spawner->GetBoat(isPremium, IsAdPier());
}

void Piers::Launch(Boat& launched, BoatOrder order) {
    const auto& route = pathLogicsBoatSpawnCalculate;
    PathLogic* path = boatStartPath.Get();
    size_t segment = 0;
    float distance = 0;
    // With segments of 40, 30 and 30, a distance of 55 passes the first and lands 15 into the
    // second. A distance beyond the route stays on the last segment.
    if (order.spawnDistance > 0) {
        while (segment + 1 < route.size() && order.spawnDistance > RouteLengthBefore(segment + 1)) ++segment;
        path = route[segment].Get();
        distance = order.spawnDistance - RouteLengthBefore(segment);
    } else if (!isRandomSpawn) {
        segment = engine::Random::Range(0, static_cast<int>(route.size()));
        path = route[segment].Get();
        distance = engine::Random::Range(0.f, path->Length());
    }
    isRandomSpawn = true;

    // Decided before the new boat joins: while the current one is still coming in or loading, the
    // newcomer must not take over its bar.
    const bool takesOver = !boat || IsDrivingOut(*boat);
    boats.emplace_back(launched);
    launched.Boost(boatBoostMultiplier, isBoosting);
    launched.GetObject().SetParent(GetObject());
    launched.isPauseMoving = false;
    launched.boatSpeed = RouteLength() / TripSeconds();
    launched.SetActive(
        true, path, this, [this](Boat& arrived) { OnBoatReachPiersCallback(arrived); },
        order.isNoRespawnBoatWhenExitPiers);
    onBoatSpawn(launched.GetObject());
    launched.SetDistance(distance);

    if (!takesOver) return;
    // RestartBar reads the speed of boat, so boat has to be set first.
    boat = launched;
    UpdateReadyBar(structuresData->Capacity(), structuresData->Capacity());
    RestartBar(RouteLengthBefore(segment) + distance);
}

void Piers::OnBoatReachPiersCallback(Boat& arrived) {
    boat = arrived;
    arrived.Dock(*this);
}

void Piers::RemoveBoatsFromPiers(Boat& leaving) {
    // The pool may lend it to another pier, where it must not pass for this one's boat.
    if (boat == &leaving) boat = nullptr;
    std::erase(boats, &leaving);
    spawner->ReturnBoatsToPool(leaving);
}

void Piers::CalculateUIProcessFromNearestBoat() {
    const auto current = std::find(boats.begin(), boats.end(), boat);
    if (current == boats.end()) return;
    const bool hasFollower = current + 1 != boats.end();
    if (hasFollower) boat = current[1];
    boat->boatSpeed = RouteLength() / TripSeconds();
    if (!hasFollower) return;
    const int segment = std::max(0, IndexOfPath(pathLogicsBoatSpawnCalculate, boat->pathLogic.Get()));
    // A follower 12 into the second segment, with 40 before it, has covered 52.
    RestartBar(RouteLengthBefore(segment) + boat->distanceTravelled);
}

// The bar counts the seconds of an unhurried trip, whatever speeds the boat up or stops it at this moment.
void Piers::RestartBar(float distanceCovered) {
    if (!uiProcess) return;
    uiProcess->PlayFillAnimation(TripSeconds(), false);
    // With a route of 100 and a trip of 20 seconds the speed is 5, so 55 covered moves the bar on
    // by 11 seconds.
    uiProcess->AddTimer(distanceCovered / boat->boatSpeed);
}

float Piers::TripSeconds() const {
    return structuresData->Duration() / Tuning().boatSpeed;
}

float Piers::RouteLengthBefore(size_t segment) const {
    float length = 0;
    for (size_t i = 0; i < segment; ++i) length += pathLogicsBoatSpawnCalculate[i]->Length();
    return length;
}

// A boat that still has another just ahead goes on waiting, or the two would dock together.
void Piers::SetAllBoatPauseState(bool isPause) {
    for (const auto& each : boats) each->isPauseMoving = isPause || IsHadBoatInNextPathLogic(*each);
}

// Only boats sent earlier count as being in the way, or two boats on one segment would wait for each other for ever.
bool Piers::IsHadBoatInNextPathLogic(const Boat& asking) const {
    if (IsDrivingOut(asking) || asking.isUsingStructure) return false;
    return std::any_of(boats.begin(), std::find(boats.begin(), boats.end(), &asking), [&](const auto& ahead) {
        const bool isNear = ahead->pathLogic == asking.pathLogic || ahead->pathLogic == asking.pathLogic->nextPath;
        return isNear && !IsDrivingOut(*ahead);
    });
}

void Piers::UnpauseBoatsBehind(const Boat& moving) {
    for (auto behind = std::find(boats.begin(), boats.end(), &moving); behind != boats.end(); ++behind) {
        (*behind)->isPauseMoving = IsHadBoatInNextPathLogic(**behind);
    }
}

}  // namespace velmora
