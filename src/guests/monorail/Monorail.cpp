/*
 * Presents the train to the rest of the park as a ride, while the containers, the mover and the
 * queue do the carrying. Starting a play marks it busy and fills the bar, and the containers
 * answer the start event by sending the train off. ReadyToMove closes the run: the queue calls it
 * once the outbound riders are off and the train has turned to inbound.
 */
#include "guests/monorail/Monorail.h"

#include "core/support/LogManager.h"
#include "guests/monorail/Monorail_Containers.h"
#include "guests/monorail/Monorail_Mover.h"
#include "guests/monorail/Monorail_Queue.h"
#include "guests/pools/Spawner.h"
#include "guests/visitors/Visitor.h"
#include "world/structures/StructuresData.h"
#include "world/structures/UI_Process.h"

namespace velmora {

bool Monorail::IsFull() const {
    return containers->IsFull();
}

// The prewarm flag lets each guest board whichever way the train faces and without calling up the
// next in line, so this loop alone fills the seats.
void Monorail::PrespawnVisitorInto(Piers& home) {
    LogManager().Log("presapwn visitor on monorail");
    for (int seat = 0; seat < structuresData->Capacity(); ++seat) {
        Visitor& visitor = spawner->GetVisitor("Monorail Prewarm");
        visitor.BeginVisit(*containers->outboundLeavingPathLogic, home);
        visitor.SetState(Visitor::VisitorState::move);
        containers->monorail_Queue->EnterMonorail(visitor, true, true);
    }
}

void Monorail::ReadyToMove() {
    SetState(StructuresState::idle);
    ShowRiderCount(0);
    StopPlayRoutine();
}

// Has to run before the mover turns round, while IsInbound still names the trip that has just
// ended.
void Monorail::UpdateRewardPosition() {
    const auto& station = containers->monorail_Mover->IsInbound() ? inboundRewardPosition : outboundRewardPosition;
    transactionPosition->SetPosition(station->Position());
}

void Monorail::ShowRiderCount(size_t riders) {
    if (uiProcess) uiProcess->UpdateReadyBar(static_cast<int>(riders), structuresData->Capacity());
}

void Monorail::Upgrade_Manager_onManagerBought() {
    if (!IsManagerHired()) return;
    InitializeManager();
    TappedByManager();
    LogManager().Log("Hey tapped");
}

// Only the bar runs on the level's duration: the train has its own pace, and ReadyToMove ends the run.
engine::Routine Monorail::PlayRoutine() {
    StopPrepareRoutine();
    SetState(StructuresState::action);
    if (uiProcess) uiProcess->PlayFillAnimation(structuresData->Duration(), true);
    co_return;
}

}  // namespace velmora
