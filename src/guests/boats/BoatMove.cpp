/*
 * Advances a boat along its segment by speed times frame time and, past the segment's end, asks
 * the path for the next one. A docked boat, or one without a path, stays put.
 */
#include "guests/boats/BoatMove.h"

#include "guests/boats/Boat.h"
#include "guests/paths/PathLogic.h"
#include "guests/piers/Piers.h"

namespace velmora {

void BoatMove::OnPathChanged() {
    boat->distanceTravelled = boat->pathLogic->Path.ClosestDistance(GetObject().Position());
}

void BoatMove::OnMove() {
    if (!boat->pathLogic || boat->isUsingStructure) return;
    const float distance = boat->distanceTravelled + boat->BoatSpeed() * engine::Time::Delta();
    if (distance > boat->pathLogic->Length()) {
        SwitchPath();
    } else {
        OnSetDistance(distance);
    }
}

void BoatMove::OnSetDistance(float distance) {
    boat->distanceTravelled = distance;
    const auto pose = boat->pathLogic->Path.PoseAt(distance, boat->endOfPathInstruction);
    GetObject().SetPosition(pose.position);
    GetObject().SetRotation(pose.rotation);
}

void BoatMove::SwitchPath() {
    boat->pathLogic = boat->pathLogic->ReturnPath(*boat);
    if (boat->isUsingStructure) return;
    // No next segment means the trip is over. The pier is passed in again because SetActive
    // overwrites it.
    if (!boat->pathLogic) return boat->SetActive(false, nullptr, boat->piers.Get());

    OnPathChanged();
    // A departing boat skips the queue check, which is for boats still heading in.
    if (boat->GetBoatState() == Boat::BoatState::driveOut) return;
    boat->isPauseMoving = boat->piers->IsHadBoatInNextPathLogic(*boat);
    boat->piers->UnpauseBoatsBehind(*boat);
}

}  // namespace velmora
