/*
 * Turns trails into linked PathLogic segments. LayPath makes one and LayChain a row of them, while
 * Close cuts an island's line at its junctions, links the pieces into a loop and ties the side
 * trips to it. Side trips have to be added before Close runs.
 */
#include "scenes/park/RingRoad.h"

#include "guests/monorail/Monorail_Queue.h"
#include "guests/paths/PathLogic.h"
#include "platform/motion/BezierPath.h"

namespace velmora::park {

PathLogic& LayPath(engine::Object& parent, std::string name, const Trail& trail) {
    engine::Object& object = parent.AddChild(std::move(name));
    const Trail evenlySpaced = trail.Slice(0, trail.Length());
    return object.Add<PathLogic>(object.Add<engine::BezierPath>(engine::BezierPath::Smooth(evenlySpaced.Points())));
}

Paths LayChain(engine::Object& parent, const std::string& name, const Trail& trail, int pieces) {
    Paths chain;
    for (const Trail& piece : trail.Split(pieces)) {
        PathLogic& path = LayPath(parent, fmt::format("{} {}", name, chain.size()), piece);
        if (!chain.empty()) chain.back()->nextPath = path;
        chain.emplace_back(path);
    }
    return chain;
}

Paths RingRoad::Close(engine::Object& parent) const {
    std::vector<float> cuts;
    for (const SideTrip& trip : trips) cuts.insert(cuts.end(), {trip.junction.fork, trip.junction.join});
    std::ranges::sort(cuts);

    const size_t count = cuts.size();
    Paths ring;
    for (size_t i = 0; i < count; ++i) {
        // The last piece runs across the seam to the first cut, which needs a closed line.
        ring.emplace_back(LayPath(parent, fmt::format("ring {}", i), line.Slice(cuts[i], cuts[(i + 1) % count])));
    }
    for (size_t i = 0; i < count; ++i) ring[i]->nextPath = ring[(i + 1) % count];

    // Comparing floats exactly works here because the cuts are copies of these same values.
    const auto startingAt = [&](float cut) { return std::ranges::find(cuts, cut) - cuts.begin(); };
    for (const SideTrip& trip : trips) {
        // Takes the segment that ends at the fork. With four cuts and a fork at the first, that is
        // (0 + 4 - 1) % 4 = 3.
        PathLogic& fork = *ring[(startingAt(trip.junction.fork) + count - 1) % count];
        fork.logicPath = trip.first;
        fork.forceReturnNextPath = trip.station != nullptr;
        fork.monorail_Queue = trip.station;
        fork.isInbound = trip.isInbound;
        trip.last.nextPath = ring[startingAt(trip.junction.join)];
    }
    return ring;
}

}  // namespace velmora::park
