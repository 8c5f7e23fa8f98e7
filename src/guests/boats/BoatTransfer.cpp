/*
 * Runs the dock visit as two routines in turn. Unload moves guests from the boat into the world
 * one at a time and then starts Board, which lets guests leave until the queue is empty or the
 * boat has taken its limit. Either way the visit ends in the boat's ExitPiers, which stops both
 * routines. The world must be set before they run.
 */
#include "guests/boats/BoatTransfer.h"

#include "guests/boats/Boat.h"
#include "guests/piers/Piers.h"
#include "progression/skins/SkinsPanel.h"
#include "world/PickerWaits.h"
#include "world/World.h"
#include "world/structures/StructuresData.h"

namespace velmora {
namespace {

constexpr float kPauseBeforeBoarding = 1;
constexpr float kBoardingInterval = 1;
constexpr float kOverbooking = 1.5f;  // a boat takes away more than it brings, so that a backlog clears

}  // namespace

void BoatTransfer::OnSetWorld(World& spawned) {
    world = spawned;
}

engine::Routine BoatTransfer::Unload() {
    Piers& pier = *boat->piers;
    boat->SetState(Boat::BoatState::sendVisitor);
    boat->SetRippleParticle(false);
    for (int aboard = boat->Capacity(); aboard > 0;) {
        co_await engine::Until([] { return !SkinsPanel::IsSkinsSelecting(); });
        // When the world is full, the passengers still aboard are not counted in, and the boat
        // goes on to boarding.
        if (world->currentVisitor >= world->maximumVisitor) break;
        pier.AddVisitorAmount(boat->m_BoatType == Boat::Type::event);
        ++world->currentVisitor;
        pier.AddSendVisitorAmount(--aboard);

        for (float left = pier.structuresData->UnloadTime(); left > 0;) {
            co_await engine::NextFrame();
            // A boost replaces the normal rate of 1: at 2, an unload time of 1 second passes in
            // half a second.
            left -= (boat->BoostMultiplier() > 0 ? boat->BoostMultiplier() : 1) * engine::Time::Delta();
        }
    }
    co_await WaitOutsidePicker(kPauseBeforeBoarding);
    OnGetVisitor();
}

engine::Routine BoatTransfer::Board() {
    Piers& pier = *boat->piers;
    boat->SetState(Boat::BoatState::getVisitor);
    getVisitorAmount = 0;
    for (;;) {
        if (!pier.IsVisitorLeavable()) pier.FirstVisitorRecheckPath();
        // The guest just taken aboard may have filled the boat and sent it off.
        if (!boat->isUsingStructure) co_return;
        if (!pier.IsHadLeavingQueue()) break;
        co_await WaitSlowerInPicker(kBoardingInterval);
    }
    boat->ExitPiers();
}

void BoatTransfer::OnTakeVisitor() {
    ++getVisitorAmount;
    --world->currentVisitor;
    const Piers& pier = *boat->piers;
    // With a capacity of 5 the limit is 7.5, so the eighth guest sends the boat off. An ad pier
    // has no such limit.
    if (!pier.IsAdPier() && getVisitorAmount >= kOverbooking * pier.structuresData->Capacity()) boat->ExitPiers();
}

void BoatTransfer::OnForceStopGetVisitor() {
    Stop(sendVisitorRoutine);
    Stop(getVisitorRoutine);
}

}  // namespace velmora
