#pragma once

#include <string>
#include <vector>

#include "platform/scene/Object.h"
#include "scenes/park/Lanes.h"

namespace velmora {
class Monorail_Queue;
class PathLogic;
}  // namespace velmora

namespace velmora::park {

using Paths = std::vector<engine::Ref<PathLogic>>;

// One segment of the path graph. Trails are in world space, so `parent` must stand at the origin.
PathLogic& LayPath(engine::Object& parent, std::string name, const Trail& trail);
// A chain of equal segments, in walking order.
Paths LayChain(engine::Object& parent, const std::string& name, const Trail& trail, int pieces);

// An island's one-way ring. Lots register their side trips, and Close cuts the ring at every junction: so each fork is
// unowned, has the rest of the ring as its bypass, and gets its guests back further on.
class RingRoad {
public:
    struct SideTrip {
        Junction junction;
        PathLogic& first;
        PathLogic& last;
        // A station's queue admits guests itself, where any other side trip has an owner who is asked.
        Monorail_Queue* station = nullptr;
        bool isInbound = false;
    };

    explicit RingRoad(const Trail& line) : line(line) {}

    void Add(SideTrip trip) { trips.push_back(trip); }
    // Returns the ring's segments.
    Paths Close(engine::Object& parent) const;

private:
    const Trail& line;
    std::vector<SideTrip> trips;
};

}  // namespace velmora::park
