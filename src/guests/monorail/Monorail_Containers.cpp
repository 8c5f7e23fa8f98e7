/*
 * Keeps one list of riders for each direction and decides when the train may leave. A guest handed
 * over by the queue is hidden, listed and charged, and then either the next one is called or the
 * departure is settled. When the mover reports its arrival, Unload empties the list of that trip,
 * turns the mover round and lets the queue start boarding again.
 */
#include "guests/monorail/Monorail_Containers.h"

#include "core/support/LogManager.h"
#include "guests/monorail/Monorail.h"
#include "guests/monorail/Monorail_Mover.h"
#include "guests/monorail/Monorail_Queue.h"
#include "guests/visitors/Visitor.h"
#include "world/structures/StructuresData.h"

namespace velmora {

void Monorail_Containers::Awake() {
    Monorail_Queue::onTransfer.Add(this, &Monorail_Containers::AddVisitorToContainers);
    Monorail_Mover::onFinishMoving.Add(this, &Monorail_Containers::Transfer);
    // The start event is shared by all structures, so the train must answer only for its own rail.
    Structures::onStartPlay.Add(this, [this](Structures& started) {
        if (&started == rail.Get()) monorail_Mover->Move();
    });
}

std::vector<engine::Ref<Visitor>>& Monorail_Containers::Riders() {
    return monorail_Mover->IsInbound() ? inboundVisitor : outboundVisitor;
}

// With a capacity of 8, an inbound train is full at 8 riders and an outbound one at 18.
bool Monorail_Containers::IsFull() const {
    const int capacity = rail->structuresData->Capacity();
    return monorail_Mover->IsInbound() ? std::ssize(inboundVisitor) >= capacity
                                       : std::ssize(outboundVisitor) >= capacity + kOutboundExtra;
}

void Monorail_Containers::AddVisitorToContainers(Visitor& visitor) {
    visitor.SetActive(false);
    visitor.SetModelActive(false);
    Riders().emplace_back(visitor);
    rail->ReceiveTicketPrice(rail->structuresData->TicketPrice(), visitor);

    const bool isInbound = monorail_Mover->IsInbound();
    if (isInbound) rail->ShowRiderCount(inboundVisitor.size());
    // The queue removes a guest before handing it over, so the last in line finds the queue empty
    // here. Three outbound guests therefore leave as a party of three, without waiting for a full
    // train, while an inbound train still needs its start from a manager or a tap.
    if (!IsFull() && monorail_Queue->IsHadAnyQueueLeft()) {
        monorail_Queue->ResumeQueuing();
    } else if (isInbound) {
        rail->TappedByManagerCheck();
    } else {
        monorail_Mover->Move();
    }
}

void Monorail_Containers::Transfer() {
    LogManager().Log("Transfer start.");
    Restart(transferRoutine, Unload());
}

// Riders() follows the mover's direction, so that must not change until the list is empty. At a
// cooldown of 1, eight riders take about eight seconds; at 0 they all step off in one frame.
engine::Routine Monorail_Containers::Unload() {
    rail->UpdateRewardPosition();
    while (!Riders().empty()) {
        Send();
        if (monorail_Mover->IsInbound()) rail->ShowRiderCount(inboundVisitor.size());
        if (transferCooldown > 0) co_await engine::Seconds(transferCooldown);
    }
    co_await engine::NextFrame();
    // The mover turns first, because the queue reads the new direction to choose whom to board.
    monorail_Mover->OnFinishTransfer();
    monorail_Queue->OnFinishTransfer();
}

void Monorail_Containers::Send() {
    Visitor& rider = *Riders().front();
    Riders().erase(Riders().begin());
    // A guest boarded straight from its slot is still halted there, and would never walk off the platform.
    rider.ClearPathLogic();
    rider.isQueuingMovement = false;
    rider.SetPaused(false);
    const auto& exit = monorail_Mover->IsInbound() ? inboundLeavingPathLogic : outboundLeavingPathLogic;
    rider.SetActive(true, exit.Get());
    rider.OnPathChanged();
    rider.SetModelActive(true, 0);
}

}  // namespace velmora
