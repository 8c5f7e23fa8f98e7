/*
 * Takes guests from arrival through the waiting line to a seat. IsNotEnterable lets a guest in and
 * VisitorCheck puts them in physicalQueue, the visible line on queuePaths; when slots run short,
 * an arrived front guest moves, hidden, to virtualQueue. Board moves a guest into playingQueue,
 * has the ticket collected and ends in CurrentSeatChanges, which may board the next one, so these
 * methods re-enter each other. Both waiting queues count against the queue limit, riders don't.
 */
#include "world/structures/Structures.h"

#include "guests/paths/PathLogic.h"
#include "guests/piers/Piers.h"
#include "guests/pools/Spawner.h"
#include "guests/visitors/QueueOverlapFix.h"
#include "guests/visitors/Visitor.h"
#include "platform/text/Terms.h"
#include "platform/ui/Label.h"
#include "progression/tutorial/TutorialManager.h"
#include "world/PickerWaits.h"
#include "world/structures/StructuresData.h"

namespace velmora {

int Structures::QueueLeft() const {
    return structuresData->QueueCount() - static_cast<int>(physicalQueue.size() + virtualQueue.size());
}

bool Structures::IsFull() const {
    return std::ssize(playingQueue) >= structuresData->Capacity();
}

bool Structures::IsReadyToConsume() const {
    // While preparing, boarding goes on until the seats are taken; otherwise it depends on the
    // ride not running.
    return IsPrepare() ? HasFreeSeat() : !IsRunning();
}

bool Structures::HasFreeSeat() const {
    return std::ssize(playingQueue) < structuresData->Capacity();
}

// More than a question: with a visitor given and room left, it also puts them in the line. A null
// visitor only asks. A bridge answers before the queue steps, so guests aren't queued for it.
bool Structures::IsNotEnterable(int, Visitor* visitor) {
    if (IsLock()) return true;
    if (structuresData->isBridge) return false;
    if (QueueFull()) return true;
    if (visitor) VisitorCheck(*visitor);
    return false;
}

void Structures::VisitorCheck(Visitor& visitor) {
    // With four paths and three guests waiting, the newcomer would take the fourth slot, so an
    // arrived front guest is hidden first. Adding 1 here, rather than subtracting it from the path
    // count, avoids unsigned wraparound when there are no paths.
    const bool takesLastSlot = physicalQueue.size() + 1 >= queuePaths.size();
    if (takesLastSlot && HasFrontArrived()) HideInVirtualQueue(*physicalQueue.front());

    physicalQueue.emplace_back(visitor);
    // Must be set before MoveLineUp, which skips guests not marked as walking.
    visitor.isQueuingMovement = true;
    MoveLineUp();
    if (physicalQueue.size() > queuePaths.size()) visitor.isPauseMovement = true;
    visitor.SetUsingStructure(true, *this);
    visitor.SetState(Visitor::VisitorState::queue);

    CurrentSeatChanges();
    QueueOverlapFix::DelayQueue(QueueOverlapFix::kSecondsPerPlace * static_cast<float>(physicalQueue.size()), visitor);
    if (QueueFull() && TutorialManager::inTutorial) onFullQueueForTutorial();
}

bool Structures::HasFrontArrived() const {
    return !physicalQueue.empty() && !physicalQueue.front()->isQueuingMovement;
}

void Structures::HideInVirtualQueue(Visitor& visitor) {
    visitor.SetModelActive(false);
    visitor.isPauseMovement = true;
    std::erase(physicalQueue, &visitor);
    virtualQueue.emplace_back(visitor);
}

// A guest who has finished the front slot has nowhere left to walk: set walking again, it would never arrive.
void Structures::MoveLineUp() {
    for (size_t i = 0; i < physicalQueue.size(); ++i) {
        Visitor& visitor = *physicalQueue[i];
        if (!visitor.isQueuingMovement) continue;
        if (i < queuePaths.size()) visitor.queuePathLogic = queuePaths[i];
        visitor.IsQueuePathExact();
    }
}

void Structures::ForceRunQueueFromQueuePath(Visitor& visitor) {
    if (CanBoard() || structuresData->UnloadTime() > 0) {
        Board(visitor);
        return;
    }
    // No seat and a full line: the guest frees the slot by hiding, and the line moves up.
    if (physicalQueue.size() >= queuePaths.size()) {
        HideInVirtualQueue(visitor);
        MoveLineUp();
    }
    CurrentSeatChanges();
}

void Structures::Board(Visitor& visitor) {
    // The guest may come from either queue, or from neither when prewarmed; erasing an absent one
    // does nothing.
    std::erase(physicalQueue, &visitor);
    std::erase(virtualQueue, &visitor);
    playingQueue.emplace_back(visitor);
    AssignPlayingQueueToSeat();
}

void Structures::AssignPlayingQueueToSeat() {
    if (!playingQueue.empty()) {
        Visitor& rider = *playingQueue.back();
        const bool isSeated = rider.GetVisitorState() == Visitor::VisitorState::prepare ||
                              rider.GetVisitorState() == Visitor::VisitorState::action;
        // Keeps a rider who already sits from being charged again.
        if (!isSeated) {
            ReceiveTicketPrice(structuresData->TicketPrice(), rider);
            rider.GetObject().SetParent(SeatAt(playingSeats, playingQueue.size() - 1));
            rider.SetState(Visitor::VisitorState::prepare);
        }
    }
    CurrentSeatChanges();
}

engine::Object& Structures::SeatAt(const Seats& seats, size_t index) const {
    if (seats.empty()) return GetObject();
    return *seats[index < seats.size() ? index : 0];
}

// Boarding a guest comes back here, and the innermost call may already have started the ride.
void Structures::CurrentSeatChanges() {
    if (IsReadyToConsume()) {
        // Guests in virtualQueue go first, so the visible front boards only once it is empty.
        if (virtualQueue.empty() && HasFreeSeat() && HasFrontArrived()) Board(*physicalQueue.front());
        Stop(queueWaitingRoutine);
        RunQueue();
        if (!playingQueue.empty() && !IsRunning()) Restart(prepareRoutine, PrepareRoutine());
    } else {
        Restart(queueWaitingRoutine, QueueWaitingRoutine());
    }
    MoveLineUp();
    RefreshQueueText();
}

void Structures::RunQueue() {
    // Board erases the guest from virtualQueue, which is what moves the loop on.
    while (!virtualQueue.empty() && CanBoard()) {
        Visitor& visitor = *virtualQueue.front();
        visitor.TriggerEnterStructureEvent();
        visitor.SetModelActive(true);
        Board(visitor);
    }
}

engine::Routine Structures::QueueWaitingRoutine() {
    const float cooldown = StructuresData::ConsumeCooldown();
    // Runs one pass at least; a zero cooldown ends it there instead of looping without a wait.
    do {
        co_await WaitSlowerInPicker(cooldown);
        RunQueue();
    } while (cooldown > 0 && IsReadyToConsume());
}

void Structures::PrespawnVisitorInto(Piers& home) {
    if (structuresData->isAd) return;
    for (int seats = structuresData->Capacity(); seats > 0 && CanBoard(); --seats) {
        Visitor& visitor = spawner->GetVisitor("Structure Prewarm");
        // Prewarmed guests bring no Facebook gems when Board has their ticket collected.
        visitor.isFacebookVisitor = false;
        visitor.BeginVisit(*reservePath, home);
        visitor.TriggerEnterStructureEvent();
        visitor.SetUsingStructure(true, *this);
        visitor.isPauseAnimation = true;
        Board(visitor);
    }
}

void Structures::RefreshQueueText() {
    if (!queueFloorText) return;
    const int length = structuresData->QueueCount();
    // Hidden guests count too, and the number is capped: 12 waiting for 10 places reads as 10.
    const int queued = std::min(static_cast<int>(physicalQueue.size() + virtualQueue.size()), length);
    queueFloorText->SetText(
        engine::Term("txt_floor_queue_count_00", {{"CURRENT_QUEUE", queued}, {"MAX_QUEUE", length}}));
}

}  // namespace velmora
