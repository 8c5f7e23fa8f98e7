#pragma once

#include "platform/scene/Component.h"

namespace engine {
class BezierPath;
}

namespace velmora {

class Boat;
class Monorail_Queue;
class Structures;
class Visitor;

// One segment of the directed graph that guests and boats walk. There is no planner and no chance: a walker that
// finishes a segment asks it for the next, and takes a branch only when the structure behind it accepts the walker.
class PathLogic : public engine::Component {
public:
    // The guest, and whether the segment serves the inbound platform.
    static inline engine::Event<Visitor&, bool> onEnterMonorailStationRoom, onMonorailDoorReach;

    explicit PathLogic(engine::BezierPath& curve) : Path(curve) {}

    engine::BezierPath& Path;  // on the same object
    bool isReverse = false;
    bool forceReturnNextPath = true;   // cleared on a fork
    engine::Ref<PathLogic> logicPath;  // the branch
    engine::Ref<PathLogic> nextPath;
    engine::Ref<PathLogic> jumpPath;  // set when a jump onto a boat follows
    bool isEndPath = false;           // of a boat's route, or at the foot of a pier
    bool isEndQueuePath = false;
    engine::Ref<Structures> structuresController;  // the owner

    engine::Ref<Monorail_Queue> monorail_Queue;
    bool isInbound = false;
    bool isMonorailStationRoomEnterPath = false;
    bool isMonorailEnterPath = false;

    float Length() const;
    bool IsNextPathIsJumpPath() const { return static_cast<bool>(jumpPath); }

    // The segment that follows this one, if any. Asking may hand the walker to a ride, a station or a pier.
    PathLogic* ReturnPath(Visitor& visitor);
    PathLogic* ReturnPath(Boat& boat);

    // Whether a guest setting out from here passes that pier's gate, with the park built as it is now.
    bool LeadsTo(const Structures& pier) const;

private:
    void Awake() override;
    void OnCurveChanged();
    bool HasUnlockedOwner() const;
    PathLogic* BranchOrNext() const { return logicPath ? logicPath.Get() : nextPath.Get(); }
    PathLogic* ReturnPathFromEndQueuePath() const;
    PathLogic* TryFork(Visitor& visitor);
    // Answering false has already put the guest into the owner's queue.
    bool IsStructureNotEnterable(Visitor& visitor);
    bool IsFreeStructure() const;
    bool IsStructureQueueFull() const;
    const PathLogic* NextOnTheWayTo(const Structures& pier) const;
};

// Where a segment stands in a list of queue slots or route pieces; -1 when it is not listed.
int IndexOfPath(const std::vector<engine::Ref<PathLogic>>& paths, const PathLogic* path);

}  // namespace velmora
