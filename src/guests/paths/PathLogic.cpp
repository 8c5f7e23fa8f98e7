/*
 * Tells a walker at the end of a segment where to go next, and on the way hands it over to a
 * station, a pier or a ride. For guests the tests run in a fixed order, monorail first, then the
 * owner, the end of a queue and last the fork, and the first one that returns decides. LeadsTo
 * follows the same graph without a guest and without handing anything over, so a change to the
 * branching rules of ReturnPath has to be carried over to NextOnTheWayTo.
 */
#include "guests/paths/PathLogic.h"

#include "guests/boats/Boat.h"
#include "guests/monorail/Monorail_Queue.h"
#include "guests/visitors/Visitor.h"
#include "world/structures/Structures.h"
#include "world/structures/StructuresData.h"

namespace velmora {
namespace {

// Guests in any state but `move` pass a full queue without getting angry.
void TurnAway(Visitor& visitor) {
    if (visitor.GetVisitorState() == Visitor::VisitorState::move) visitor.AddAngry();
}

}  // namespace

void PathLogic::Awake() {
    Path.onPathChanged.Add(this, &PathLogic::OnCurveChanged);
}

// Curves change so rarely that looking for their walkers beats a subscription at every step from segment to segment.
void PathLogic::OnCurveChanged() {
    Visitor::all.ForEach([this](Visitor& visitor) {
        if (visitor.pathLogic == this) visitor.OnPathChanged();
    });
    Boat::all.ForEach([this](Boat& boat) {
        if (boat.pathLogic == this) boat.Initialize();
    });
}

float PathLogic::Length() const {
    return Path.Length();
}

PathLogic* PathLogic::ReturnPath(Visitor& visitor) {
    if (isMonorailEnterPath) {
        onMonorailDoorReach(visitor, isInbound);
        // Null ends the walk at the door; the queue has by then either boarded the guest or left
        // it waiting.
        return nullptr;
    }
    if (isMonorailStationRoomEnterPath) {
        onEnterMonorailStationRoom(visitor, isInbound);
        return nextPath.Get();
    }
    // A guest joins the line only at a segment with a branch. When the line is full it is turned
    // away and falls through to the tests below, as it does when the monorail is locked.
    if (monorail_Queue && !monorail_Queue->IsLock()) {
        if (!monorail_Queue->IsFull(isInbound)) {
            if (logicPath) monorail_Queue->AddVisitorToQueuing(visitor, isInbound);
            return BranchOrNext();
        }
        TurnAway(visitor);
    }
    if (HasUnlockedOwner()) {
        // A guest still in a monorail line is not handed to the pier, though it walks on all the
        // same.
        if (isEndPath && !visitor.monorail_Queue && structuresController->structuresData->isPier) {
            structuresController->ReachEndPositionPathLogic(visitor);
        }
        return BranchOrNext();
    }
    if (isEndQueuePath) {
        visitor.CompleteQueuePathLogic();
        return structuresController ? ReturnPathFromEndQueuePath() : BranchOrNext();
    }
    return forceReturnNextPath || !logicPath ? nextPath.Get() : TryFork(visitor);
}

PathLogic* PathLogic::ReturnPath(Boat& boat) {
    if (isEndPath) {
        boat.ReachEndPath();
    } else if (HasUnlockedOwner()) {
        boat.BoatReachPiers();
    }
    return nextPath.Get();
}

bool PathLogic::HasUnlockedOwner() const {
    return structuresController && !structuresController->IsLock();
}

PathLogic* PathLogic::ReturnPathFromEndQueuePath() const {
    return forceReturnNextPath ? nextPath.Get() : BranchOrNext();
}

// An accepted guest is already in the owner's queue, so it has to take the branch. A refused one
// goes on along nextPath, angry only if a full queue was the reason; a locked structure does not
// count as full.
PathLogic* PathLogic::TryFork(Visitor& visitor) {
    if (!logicPath->IsStructureNotEnterable(visitor)) return logicPath.Get();
    if (logicPath->IsStructureQueueFull() && !logicPath->IsFreeStructure()) TurnAway(visitor);
    return nextPath.Get();
}

bool PathLogic::IsStructureNotEnterable(Visitor& visitor) {
    return !structuresController || structuresController->IsNotEnterable(visitor.spawnTeam, &visitor);
}

bool PathLogic::IsFreeStructure() const {
    return structuresController && structuresController->structuresData->IsFree();
}

bool PathLogic::IsStructureQueueFull() const {
    if (!HasUnlockedOwner()) return false;
    const StructuresData& row = *structuresController->structuresData;
    return !row.isBridge && !row.isAd && structuresController->QueueFull();
}

bool PathLogic::LeadsTo(const Structures& pier) const {
    // A second walker at half the pace is met again only when the way has closed into a loop.
    const PathLogic* trailing = this;
    int steps = 0;
    for (const PathLogic* path = this; path;) {
        // The first end segment on the way settles the answer, whichever pier owns it.
        if (path->isEndPath) return path->structuresController == &pier;
        path = path->NextOnTheWayTo(pier);
        if (++steps % 2 == 0) trailing = trailing->NextOnTheWayTo(pier);
        // If segment 1 leads to 2, 2 to 3 and 3 back to 2, the third step puts both walkers on 2
        // and the search ends.
        if (path == trailing) return false;
    }
    return false;
}

// Rides are left out, since each gives its guests back to the ring just after its own fork.
const PathLogic* PathLogic::NextOnTheWayTo(const Structures& pier) const {
    // An unlocked monorail counts as the way even when its line is full at the moment, since the
    // question is about the park's layout.
    if (monorail_Queue && !monorail_Queue->IsLock()) return BranchOrNext();
    if (forceReturnNextPath || !logicPath || !logicPath->HasUnlockedOwner()) return nextPath.Get();
    const Structures& owner = *logicPath->structuresController;
    return &owner == &pier || owner.structuresData->isBridge ? logicPath.Get() : nextPath.Get();
}

// Counting down from the end lets an empty list or a failed search arrive at -1 by itself; of
// duplicates, the last one is found.
int IndexOfPath(const std::vector<engine::Ref<PathLogic>>& paths, const PathLogic* path) {
    int index = static_cast<int>(paths.size()) - 1;
    while (index >= 0 && paths[index] != path) --index;
    return index;
}

}  // namespace velmora
