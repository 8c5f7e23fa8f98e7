/*
 * Moves guests between boats, the pier and the island. Three endless loops started by
 * StartTransferVisitor handle one guest per turn: the first lands those counted by
 * AddVisitorAmount, the second lets seated guests out again, the third calls leavers. A leaver
 * waits hidden in visitorsLeaveVirtual until a path in queuePathsOut is free, then walks in
 * visitorsLeavePhysical, where its index is its slot. Calls to IsVisitorLeavable bring the front
 * guest to the jump path and then aboard.
 */
#include "core/Data.h"
#include "guests/boats/Boat.h"
#include "guests/paths/PathLogic.h"
#include "guests/piers/Piers.h"
#include "guests/piers/Piers_Event.h"
#include "guests/pools/Spawner.h"
#include "guests/visitors/Visitor.h"
#include "world/PickerWaits.h"
#include "world/structures/StructuresData.h"

namespace velmora {
namespace {

constexpr float kLeaverInterval = 1;

// Never nothing, or the loops below would not let the frame end.
float TransferCooldown() {
    return std::max(Tuning().pierTransferCooldown, 0.001f);
}

// The line must not be empty. It holds handles and not the guests themselves, so the reference
// outlives the erase.
Visitor& TakeFirst(std::vector<engine::Ref<Visitor>>& line) {
    Visitor& first = *line.front();
    line.erase(line.begin());
    return first;
}

}  // namespace

void Piers::StartTransferVisitor() {
    // The flag lets the loops start only once, and LandVisitor relies on the reservePath checked
    // here.
    if (!mainObject->IsActive() || !reservePath || isVisitorSpawn) return;
    isVisitorSpawn = true;
    Restart(landingRoutine, TransferVisitorFromBoatToPiersBridge());
    Restart(releaseSeatedRoutine, TransferVisitorFromPiersToFirstPath());
    Restart(leavingRoutine, TransferVisitorFromPiersToPiersBridge());
}

// Arriving.

void Piers::AddVisitorAmount(bool isVIP) {
    ++waitingForSpawnVisitorAmount;
    // A VIP is counted in both totals, so of 5 waiting with 2 VIPs the first 2 to land use up the
    // VIP places.
    if (isVIP) ++waitingForSpawnVIPVisitorAmount;
}

engine::Routine Piers::TransferVisitorFromBoatToPiersBridge() {
    for (;;) {
        if (Tuning().isSpawnVisitor && waitingForSpawnVisitorAmount > 0) LandVisitor();
        co_await WaitSlowerInPicker(TransferCooldown());
    }
}

void Piers::LandVisitor() {
    --waitingForSpawnVisitorAmount;
    UpdateReadyBar(sendVisitorAmount, structuresData->Capacity());
    engine::Template vipLook;
    if (waitingForSpawnVIPVisitorAmount > 0) {
        --waitingForSpawnVIPVisitorAmount;
        // The look is empty while no VIP model has loaded; the guest then lands as an ordinary
        // one, with its VIP place used up.
        vipLook = piers_Event->GetEventVisitor();
    }

    Visitor& visitor = vipLook ? spawner->GetVisitor(vipLook) : spawner->GetVisitor("Piers");
    visitor.BeginVisit(*reservePath, *this);
    visitor.TriggerSpawnAtPierEvent();
    if (isBoosting) visitor.OnBoosterBoostEvent(visitorBoostMultiplier, true, 0);
    LetOntoIsland(visitor);
}

void Piers::LetOntoIsland(Visitor& visitor) {
    visitor.SetUsingStructure(false, *this);
    visitor.SetState(Visitor::VisitorState::move);
    onTransferVisitor(visitor, true);
}

void Piers::AssignPlayingQueueToSeat() {
    if (playingQueue.empty()) return;
    Visitor& visitor = TakeFirst(playingQueue);
    visitor.SetUsingStructure(true, *this);
    visitor.SetModelActive(false);
    // Hidden from here on; the release loop shows the guest again and sends it onto the island.
    queuingToEnterIsland.emplace_back(visitor);
    VisitorPay(visitor);
}

engine::Routine Piers::TransferVisitorFromPiersToFirstPath() {
    for (;;) {
        if (!queuingToEnterIsland.empty()) {
            Visitor& visitor = TakeFirst(queuingToEnterIsland);
            visitor.SetActive(true);
            visitor.SetModelActive(true);
            LetOntoIsland(visitor);
        }
        co_await WaitOutsidePicker(TransferCooldown());
    }
}

void Piers::PrewarmSpawn(PathLogic& prewarmPathLogic) {
    if (IsAdPier()) return;
    Visitor& visitor = spawner->GetVisitor("Piers Prewarm");
    visitor.BeginVisit(prewarmPathLogic, *this);
    visitor.SetUsingStructure(false, *this);
    visitor.RandomDistance();
    visitor.RandomAnimation();
    visitor.SetState(Visitor::VisitorState::move);
}

// Leaving.

void Piers::ReachEndPositionPathLogic(Visitor& visitor) {
    if (visitor.spawnTeam != spawnTeam) return;
    onTransferVisitor(visitor, false);
    visitor.SetUsingStructure(true, *this);
    // This line has no limit, as its guests are hidden. IsVirtualLeavingVisitor goes by the
    // pointer set next, so the two must change together.
    visitorsLeaveVirtual.emplace_back(visitor);
    visitor.hiddenInLeavingLineOf = this;
    visitor.SetModelActive(false, 0);
    visitor.ResetEmojiVariable();
}

engine::Routine Piers::TransferVisitorFromPiersToPiersBridge() {
    for (;;) {
        // Calling only while there are fewer walkers than paths keeps the indexes in
        // AssignLeavingSlots within range.
        if (!visitorsLeaveVirtual.empty() && visitorsLeavePhysical.size() < queuePathsOut.size()) CallNextLeaver();
        co_await WaitSlowerInPicker(kLeaverInterval);
    }
}

void Piers::CallNextLeaver() {
    Visitor& visitor = *visitorsLeavePhysical.emplace_back(TakeFirst(visitorsLeaveVirtual));
    visitor.hiddenInLeavingLineOf = nullptr;
    visitor.SetActive(true, leavePathLogic.Get(), this, 0);
    visitor.SetUsingStructure(true, *this);
    visitor.SetModelActive(true, 0);
    visitor.isQueuingMovement = true;
    AssignLeavingSlots();
}

void Piers::AssignLeavingSlots() {
    // Guests that now belong to another structure drop out first, so those behind move up: if the
    // second of three has gone, the third takes index 1.
    std::erase_if(visitorsLeavePhysical, [this](const auto& visitor) { return visitor->structures != this; });
    for (size_t i = 0; i < visitorsLeavePhysical.size(); ++i) {
        visitorsLeavePhysical[i]->queuePathLogic = queuePathsOut[i];
    }
}

// Acts as well as answers. One call sends the front guest from the first queue path to the jump
// path and returns false; a later call that finds it there takes it aboard and returns true.
bool Piers::IsVisitorLeavable() {
    if (!boat || boat->GetBoatState() != Boat::BoatState::getVisitor || visitorsLeavePhysical.empty()) return false;
    Visitor& front = *visitorsLeavePhysical.front();
    if (front.pathLogic == jumpPathLogic) {
        TakeAboard(TakeFirst(visitorsLeavePhysical));
        return true;
    }
    if (front.pathLogic == queuePathsOut.front()) {
        front.ClearPathLogic();
        front.SetActive(true, jumpPathLogic.Get());
        front.isQueuingMovement = true;
        front.SetPaused(false);
        front.UpdatePosition();
    }
    return false;
}

void Piers::TakeAboard(Visitor& visitor) {
    visitor.SetActive(false);
    visitor.SetModelActive(false, 0);
    visitor.SetPiersEvent(false);
    visitor.ClearPathLogic();

    // The boarded guest has left the line already, so those behind get their new slots before they
    // check their paths.
    AssignLeavingSlots();
    for (const auto& waiting : visitorsLeavePhysical) {
        waiting->isQueuingMovement = true;
        waiting->ResetAnimation();
        waiting->IsQueuePathExact();
    }
    boat->TakeVisitor();
    // The pool may lend the guest out again, so this comes last.
    spawner->ReturnVisitorsToPool(visitor);
}

void Piers::FirstVisitorRecheckPath() {
    if (!visitorsLeavePhysical.empty()) visitorsLeavePhysical.front()->IsQueuePathExact();
}

bool Piers::IsVirtualLeavingVisitor(const Visitor& visitor) const {
    return visitor.hiddenInLeavingLineOf == this;
}

bool Piers::IsFirstVisitor(const Visitor& visitor) const {
    return !visitorsLeavePhysical.empty() && visitorsLeavePhysical.front() == &visitor;
}

bool Piers::IsCurrentPathOverThanTarget(const PathLogic* currentP, const PathLogic* targetP) const {
    const int current = IndexOfPath(queuePathsOut, currentP);
    // Index 1 against target 2 is true, as is 2 against 2; a path outside the queue gives false on
    // either side.
    return current >= 0 && current <= IndexOfPath(queuePathsOut, targetP);
}

void Piers::VisitorPay(Visitor& visitor) {
    ReceiveTicketPrice(structuresData->TicketPrice(), visitor);
}

}  // namespace velmora
