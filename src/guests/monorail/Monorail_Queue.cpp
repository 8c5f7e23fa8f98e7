/*
 * Lines guests up at both stations and feeds them to the train one at a time. Path segments put
 * guests into a line and report when one reaches the door; if the train is boarding there,
 * EnterMonorail passes the guest to the containers through onTransfer and then calls up the next.
 * Otherwise the guest waits until OnFinishTransfer, which runs after the mover has turned, so the
 * direction it reads is that of the coming trip.
 */
#include "guests/monorail/Monorail_Queue.h"

#include "guests/monorail/Monorail.h"
#include "guests/monorail/Monorail_Containers.h"
#include "guests/monorail/Monorail_Mover.h"
#include "guests/paths/PathLogic.h"
#include "guests/visitors/QueueOverlapFix.h"
#include "guests/visitors/Visitor.h"
#include "world/structures/StructuresData.h"

namespace velmora {
namespace {

constexpr float kTooClose = 0.5f;
constexpr float kRoomSpacingSeconds = 0.1f;

}  // namespace

void Monorail_Queue::Awake() {
    PathLogic::onMonorailDoorReach.Add(this, &Monorail_Queue::PathLogic_onMonorailDoorReach);
    PathLogic::onEnterMonorailStationRoom.Add(this, &Monorail_Queue::PathLogic_onEnterMonorailStationRoom);
}

bool Monorail_Queue::IsLock() const {
    return monorail_Containers->rail->IsLock();
}

// With a QueueCount of 6, the inbound line takes 6 guests and the outbound one 16.
bool Monorail_Queue::IsFull(bool isInbound) const {
    const int places = monorail_Containers->rail->structuresData->QueueCount();
    return std::ssize(Queue(isInbound)) >= places + (isInbound ? 0 : Monorail_Containers::kOutboundExtra);
}

bool Monorail_Queue::IsHadAnyQueueLeft() const {
    return !Queue(monorail_Mover->IsInbound()).empty();
}

bool Monorail_Queue::IsBoarding(bool isInbound) const {
    return monorail_Mover->IsStop() && monorail_Mover->IsInbound() == isInbound && !monorail_Containers->IsFull();
}

void Monorail_Queue::AddVisitorToQueuing(Visitor& visitor, bool isInbound) {
    visitor.monorail_Queue = this;
    Queue(isInbound).emplace_back(visitor);
    // The newcomer is already counted, so the third in line gets three times kSecondsPerPlace.
    QueueOverlapFix::DelayQueue(Queue(isInbound).size() * QueueOverlapFix::kSecondsPerPlace, visitor);
    AssignQueuePathToVisitor(isInbound);
}

void Monorail_Queue::PathLogic_onMonorailDoorReach(Visitor& visitor, bool isInbound) {
    visitor.isPauseAnimation = true;
    visitor.ResetAnimation();
    if (IsBoarding(isInbound)) {
        EnterMonorail(visitor, isInbound, false);
    } else {
        AssignQueuePathToVisitor(isInbound);
    }
}

// Only the inbound room is watched, and only when the leader enters it: a second guest closer than
// 0.5 to the leader is given a delay of 0.1 seconds, so that the two don't walk inside each other.
void Monorail_Queue::PathLogic_onEnterMonorailStationRoom(Visitor& visitor, bool isInbound) {
    if (!isInbound || pQueue.size() < 2 || pQueue[0] != &visitor) return;
    Visitor& second = *pQueue[1];
    if (glm::distance(second.GetObject().Position(), visitor.GetObject().Position()) < kTooClose) {
        QueueOverlapFix::DelayQueue(kRoomSpacingSeconds, second);
    }
}

// The guest must leave the line before onTransfer fires, since the containers send the train off
// when they find the line empty. A prewarmed guest was never in a line, so the erase finds
// nothing.
void Monorail_Queue::EnterMonorail(Visitor& visitor, bool isInbound, bool isPrewarm) {
    if (isPrewarm || isInbound == monorail_Mover->IsInbound()) {
        std::erase(Queue(isInbound), &visitor);
        visitor.monorail_Queue = nullptr;
        onTransfer(visitor);
    }
    if (!isPrewarm && !monorail_Containers->IsFull()) FirstVisitorHelper();
}

// The front guest boards straight from where it stands, and boarding then draws in the others.
// With nobody waiting, an outbound train goes back empty at once, while an inbound one stays for
// guests to come.
void Monorail_Queue::OnFinishTransfer() {
    const bool isInbound = monorail_Mover->IsInbound();
    if (isInbound) monorail_Containers->rail->ReadyToMove();
    if (IsHadAnyQueueLeft()) {
        EnterMonorail(*Queue(isInbound).front(), isInbound, false);
    } else if (!isInbound) {
        monorail_Mover->Move();
    }
    ResumeQueuing();
}

// Place 0 gets no slot, as the leader goes on to the door. With 3 slots and 5 guests, places 1 and
// 2 get their slots, while 3 and 4 keep the queuePathLogic they had. If the train is boarding, the
// halt is lifted again for everybody.
void Monorail_Queue::AssignQueuePathToVisitor(bool isInbound) {
    const Line& queue = Queue(isInbound);
    for (size_t place = 1; place < queue.size(); ++place) {
        if (place < Slots(isInbound).size()) queue[place]->queuePathLogic = Slots(isInbound)[place];
        queue[place]->isQueuingMovement = true;
    }
    if (!IsBoarding(isInbound)) return;
    for (const auto& visitor : queue) {
        visitor->isQueuingMovement = false;
        visitor->SetPaused(false);
    }
}

void Monorail_Queue::ResumeQueuing() {
    for (const auto& visitor : Queue(monorail_Mover->IsInbound())) {
        visitor->SetPaused(false);
        visitor->queuePathLogic = nullptr;
    }
}

// Boarding has already taken the former leader out, so the front is now the next guest.
void Monorail_Queue::FirstVisitorHelper() {
    if (!IsHadAnyQueueLeft()) return;
    Visitor& first = *Queue(monorail_Mover->IsInbound()).front();
    if (first.pathLogic) {
        first.isQueuingMovement = true;
        first.UpdatePosition();
    } else {
        // It stopped at the door, which took it out of the walk.
        first.SetPathLogicToPreviousPath();
        first.SetActive(true);
    }
}

bool Monorail_Queue::IsFirstVisitor(const Visitor& visitor) const {
    const auto leads = [&](const Line& queue) { return !queue.empty() && queue.front() == &visitor; };
    return leads(pQueue) || leads(pQueueOutbound);
}

// True when the current slot is at or ahead of the target, as slots are listed front first: slot 1
// against slot 3 gives true, 4 against 3 false. Both must belong to the same station, otherwise
// the answer is false. Asking also hands out that station's slots anew.
bool Monorail_Queue::IsCurrentPathOverThanTarget(const PathLogic* currentP, const PathLogic* targetP) {
    for (const bool isInbound : {true, false}) {
        const int current = IndexOfPath(Slots(isInbound), currentP);
        const int target = IndexOfPath(Slots(isInbound), targetP);
        if (current < 0 || target < 0) continue;
        AssignQueuePathToVisitor(isInbound);
        return current <= target;
    }
    return false;
}

}  // namespace velmora
