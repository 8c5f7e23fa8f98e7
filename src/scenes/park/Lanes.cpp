/*
 * Lays out the lines that guests and boats follow and measures how much free room is left beside
 * them. Each island's street is a closed ring, and the lanes of rides, piers, bridges and stations
 * fork off a ring and come back to one. Lanes are worked out afresh on each call, but the rings
 * and the survey of the whole park are kept from their first use, so Islands() has to be complete
 * by then. RoomAt and the lists of walkways, lots, figures and boat routes all read that one
 * survey.
 */
#include "scenes/park/Lanes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora::park {
namespace {

constexpr float kHalfStreet = 0.85f;
constexpr float kRoundaboutFlare = 5;  // the stretch over which the two lanes part
constexpr float kTurnOff = 1.7f;       // how far before a side lane guests start to turn into it
constexpr float kSlotLength = 0.75f;
constexpr float kQueueOffset = 0.7f;  // from the edge of a lot
constexpr float kDeckLane = 0.75f;    // from the middle of a pier or bridge
constexpr float kFigureRoom = 1.1f;

// Points given as (right, up, forward) from a spot on the map.
struct Frame {
    glm::vec3 origin;
    glm::vec3 forward;
    // Worked out from forward, so it must stay declared after it. forward should be level and of
    // length 1, or distances given in the frame will be stretched.
    glm::vec3 right = RightOf(forward);

    glm::vec3 operator()(float x, float y, float z) const { return origin + right * x + kUp * y + forward * z; }
};

// Walks a rounded rectangle clockwise, so that what it encloses is on the right.
Trail Rim(const RideSpot& ride, float offset) {
    constexpr float kOblongCorner = 3;
    // A square lot gets a corner as large as its half size, which puts all four hubs in the centre
    // and makes the rim a circle. An oblong of half size 6 by 4 has its hubs 3 and 1 from the
    // centre. Half sizes of an oblong must not be below 3.
    const float corner = ride.halfSize.x == ride.halfSize.y ? ride.halfSize.x : kOblongCorner;
    std::vector<glm::vec3> points;
    for (int quarter = 0; quarter < 4; ++quarter) {
        const glm::vec3 side = glm::sign(Heading(quarter * 90.f + 45));
        const glm::vec3 hub = ride.position + side * glm::vec3{ride.halfSize.x - corner, 0, ride.halfSize.y - corner};
        for (int angle = 0; angle <= 90; angle += 6) {
            points.push_back(hub + Heading(quarter * 90.f + angle) * (corner + offset));
        }
    }
    return Trail(std::move(points), true);
}

// From the middle of a lot to its edge on the side where the street passes.
glm::vec3 StreetSide(const IslandLayout& island, const RideSpot& ride) {
    const glm::vec3 street = island.promenade.At(island.promenade.Closest(ride.position));
    // Only x is compared, so the answer is the east or west edge even where the street passes
    // closer to another one. With a half width of 4, a ride at x = 15 and the street at x = 10, it
    // is -4.
    return {std::copysign(ride.halfSize.x, street.x - ride.position.x), 0, 0};
}

// Walks the promenade out and back, keeping to the right both ways, with a half circle round each
// end to join the two lanes into one closed loop.
Trail LayRing(const Trail& promenade) {
    const float length = promenade.Length();
    const int steps = static_cast<int>(length * 2);
    std::vector<glm::vec3> points;
    for (const float way : {1.f, -1.f}) {
        for (int i = 0; i < steps; ++i) {
            const float walked = length * i / steps;
            const float along = way > 0 ? walked : length - walked;
            // 0 at either end of the promenade and 1 from kRoundaboutFlare inwards, so the lane
            // leaves the roundabout's radius smoothly and settles at kHalfStreet. At 2.5 from an
            // end it is halfway between the two.
            const float narrowing = glm::smoothstep(0.f, kRoundaboutFlare, std::min(walked, length - walked));
            const float offset = glm::mix(kRoundaboutRadius, kHalfStreet, narrowing);
            points.push_back(promenade.At(along) + RightOf(promenade.DirectionAt(along) * way) * offset);
        }
        const float end = way > 0 ? length : 0;
        const float yaw = YawOf(promenade.DirectionAt(end) * way);
        // Starts on the right of the lane that has just ended and swings past the end to the left.
        // It stops at -80 because the lane back begins at -90, and the loop above likewise leaves
        // out its last point.
        for (int turn = 90; turn > -90; turn -= 10) {
            points.push_back(promenade.At(end) + Heading(yaw + turn) * kRoundaboutRadius);
        }
    }
    return Trail(std::move(points), true);
}

// The fork lies kTurnOff before the point nearest the side lane, and the join the same distance
// past the point nearest the way back. Wrap handles the seam of the ring: on a ring 100 long, a
// nearest point at 1 gives a fork at -0.7, which becomes 99.3.
Junction JunctionNear(const Trail& ring, glm::vec3 turnOffFor, glm::vec3 comeBackFrom) {
    return {ring.Wrap(ring.Closest(turnOffFor) - kTurnOff), ring.Wrap(ring.Closest(comeBackFrom) + kTurnOff)};
}

// The bend leaves in the ring's direction and arrives in that of the lane, so there is no sharp
// corner at either end. It stops where the lane starts and does not contain it, unlike Rejoin,
// whose result begins with the whole of its first trail.
Trail TurnOff(const Trail& ring, Junction junction, const Trail& into) {
    return Trail::Bend(ring.At(junction.fork), ring.DirectionAt(junction.fork), into.Start(), into.DirectionAt(0));
}

Trail Rejoin(const Trail& from, const Trail& ring, Junction junction) {
    return from.Then(Trail::Bend(from.End(), from.DirectionAt(from.Length()), ring.At(junction.join),
                                 ring.DirectionAt(junction.join)));
}

Trail BridgeDeck(glm::vec3 from, glm::vec3 to) {
    constexpr int kSteps = 24;
    std::vector<glm::vec3> points;
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        // The same arch as the one Bridge draws in
        // src/scenes/models/transport/PiersAndBridges.cpp. The two must change together, or guests
        // would float above the deck or sink into it.
        const float height = kBridgeRise * std::sin(glm::radians(180 * t));
        points.push_back(glm::mix(from, to, t) + RightOf(to - from) * kDeckLane + kUp * height);
    }
    return Trail(std::move(points));
}

StationLanes Station(const Trail& ring, glm::vec3 position, glm::vec3 otherStation) {
    // Forward looks at the other station, so the two positions must differ.
    const Frame at{position, glm::normalize(otherStation - position)};
    StationLanes lanes;
    lanes.position = position;
    lanes.yaw = YawOf(at.forward);
    // Four rows, 1 apart, zigzag beside the station, and the last runs on to the foot of the ramp
    // at 1.9. The ramp and then the door each start where the trail before them ends.
    lanes.queue = Trail({at(3.4f, 0, -8.7f), at(7.6f, 0, -8.7f), at(7.6f, 0, -7.7f), at(3.4f, 0, -7.7f),
                         at(3.4f, 0, -6.7f), at(7.6f, 0, -6.7f), at(7.6f, 0, -5.7f), at(1.9f, 0, -5.7f)});
    lanes.ramp = Trail({lanes.queue.End(), at(1.9f, kPlatformHeight, -2.8f)});
    lanes.door = Trail({lanes.ramp.End(), at(1.9f, kPlatformHeight, -0.6f), at(1.1f, kPlatformHeight, 0)});
    const Trail stepOff({at(-1.1f, kPlatformHeight, 0), at(-1.9f, kPlatformHeight, -0.6f),
                         at(-1.9f, kPlatformHeight, -2.8f), at(-1.9f, 0, -5.7f), at(-1.9f, 0, -6.7f)});
    // The junction comes after the queue and the way out because it is placed by where they start
    // and end, and before the entrance and exit, which need it.
    lanes.junction = JunctionNear(ring, lanes.queue.Start(), stepOff.End());
    lanes.entrance = TurnOff(ring, lanes.junction, lanes.queue);
    lanes.exit = Rejoin(stepOff, ring, lanes.junction);
    return lanes;
}

struct Survey {
    std::vector<Walkway> walkways;
    std::vector<Trail> lots;
    std::vector<Trail> boatRoutes;
    std::vector<glm::vec3> figures;

    void Lane(const Trail& trail) { walkways.push_back({Walkway::Kind::Lane, trail, kLaneWidth}); }
    void Queue(const Trail& trail) { walkways.push_back({Walkway::Kind::Queue, trail, kLaneWidth}); }

    void Add(const StationLanes& station) {
        Lane(station.entrance);
        Queue(station.queue);
        // The ramp and the door run on from each other, so they count as one lane.
        Lane(station.ramp.Then(station.door));
        Lane(station.exit);
        const Frame at{station.position, Heading(station.yaw)};
        lots.emplace_back(std::vector{at(-3, 0, -6), at(3, 0, -6), at(3, 0, 8), at(-3, 0, 8)}, true);
    }

    void Add(const IslandLayout& island) {
        walkways.push_back({Walkway::Kind::Street, Ring(island), kStreetWidth});
        figures.insert(figures.end(), island.staffSpots.begin(), island.staffSpots.end());
        for (const RideSpot& ride : island.rides) {
            const RideLanes lanes = LanesOf(island, ride);
            Lane(lanes.entrance);
            Queue(lanes.queue);
            Lane(lanes.exit);
            lots.push_back(lanes.rim);
            figures.push_back(ManagerSpot(island, ride));
        }
        for (const PierSpot& pier : island.piers) {
            const PierLanes lanes = LanesOf(island, pier);
            Lane(lanes.toGate);
            Queue(lanes.leaving);
            Lane(lanes.arrival);
            boatRoutes.push_back(lanes.boatIn.Then(lanes.boatOut));
            figures.push_back(ManagerSpot(pier));
        }
        // A bridge or monorail is stored with the island it leads to, yet its lanes also touch the
        // island before. Recording both ends here means that each crossing is counted once.
        if (island.bridge) {
            const BridgeLanes lanes = LanesOf(island, *island.bridge);
            Lane(lanes.across);
            Lane(lanes.back);
        }
        if (island.monorail) {
            Add(NearStation(island, *island.monorail));
            Add(FarStation(island, *island.monorail));
            figures.push_back(ManagerSpot(NearStation(island, *island.monorail)));
        }
    }
};

const Survey& ParkSurvey() {
    static const Survey survey = [] {
        Survey whole;
        for (const IslandLayout& island : Islands()) whole.Add(island);
        return whole;
    }();
    return survey;
}

}  // namespace

const Trail& Ring(const IslandLayout& island) {
    static const std::vector<Trail> rings = [] {
        std::vector<Trail> all;
        for (const IslandLayout& each : Islands()) all.push_back(LayRing(each.promenade));
        return all;
    }();
    // The index comes from the island's address, so the argument must be an element of Islands()
    // itself and not a copy.
    return rings[&island - Islands().data()];
}

// The first island has none before it, and at() then throws instead of reading in front of the
// list.
const IslandLayout& IslandBefore(const IslandLayout& island) {
    return Islands().at(&island - Islands().data() - 1);
}

RideLanes LanesOf(const IslandLayout& island, const RideSpot& ride) {
    const Trail& ring = Ring(island);
    const Trail around = Rim(ride, kQueueOffset);
    const float queueLength = ride.queueSlots * kSlotLength;
    // The gate lies three tenths of the queue past the point facing the street, so most of the
    // queue comes before that point. A queue 15 long runs from 10.5 before it to 4.5 after it.
    const float gate = around.Closest(ride.position + StreetSide(island, ride)) + queueLength * 0.3f;

    RideLanes lanes;
    lanes.rim = Rim(ride, 0);
    lanes.queue = around.Slice(gate - queueLength, gate);
    const glm::vec3 outside = around.At(gate + 1.3f);
    // The rim is walked with the lot on its right, so the first point is at the lot's edge and
    // guests step outwards, across the queue's line.
    const Trail stepOff({outside + RightOf(around.DirectionAt(gate + 1.3f)) * kQueueOffset, outside});
    lanes.junction = JunctionNear(ring, lanes.queue.Start(), outside);
    lanes.entrance = TurnOff(ring, lanes.junction, lanes.queue);
    lanes.exit = Rejoin(stepOff, ring, lanes.junction);
    return lanes;
}

PierLanes LanesOf(const IslandLayout& island, const PierSpot& pier) {
    const Trail& ring = Ring(island);
    const Frame at{pier.shore, Heading(pier.yaw)};
    // The boat lies broadside to the end of the pier, so the distance takes in half its width and
    // a gap of 0.15.
    const float dock = kPierLength + kBoatWidth / 2 + 0.15f;

    PierLanes lanes;
    lanes.junction = JunctionNear(ring, pier.shore, pier.shore);
    lanes.leaving = Trail({at(kDeckLane, 0, 0), at(kDeckLane, 0, kPierLength)});
    lanes.toGate = TurnOff(ring, lanes.junction, lanes.leaving);
    // Starts 0.8 before the end of the pier and lands 0.8 beyond it, on the boat, with the top of
    // the hop over the edge.
    lanes.jump = Trail::Through(std::vector{at(kDeckLane, 0, kPierLength - 0.8f), at(kDeckLane, 0.35f, kPierLength),
                                            at(kDeckLane, 0, kPierLength + 0.8f)});
    lanes.arrival = Rejoin(Trail({at(-kDeckLane, 0, kPierLength + 0.6f), at(-kDeckLane, 0, 0)}), ring, lanes.junction);

    const auto sea = [&](float along, float out) { return at(along, kWaterLevel, dock + out); };
    // The boat comes in from the pier's right and leaves to its left along a mirrored curve. The
    // points at 3, 0 and -3 lie in one line, so it passes the dock without changing its heading.
    lanes.boatIn = Trail::Through(std::vector{sea(30, 9), sea(17, 2.8f), sea(7, 0.2f), sea(3, 0), sea(0, 0)});
    lanes.boatOut = Trail::Through(std::vector{sea(0, 0), sea(-3, 0), sea(-7, 0.2f), sea(-17, 2.8f), sea(-30, 9)});
    return lanes;
}

BridgeLanes LanesOf(const IslandLayout& island, const BridgeSpot& bridge) {
    const Trail& nearRing = Ring(IslandBefore(island));
    const Trail& farRing = Ring(island);
    const Trail across = BridgeDeck(bridge.from, bridge.to);
    const Trail back = BridgeDeck(bridge.to, bridge.from);
    // The deck is already sloping at its foot, so the approaches aim at a level step before it.
    const auto withLandings = [](const Trail& deck) {
        const glm::vec3 step = glm::normalize(deck.End() - deck.Start()) * 0.5f;
        return Trail({deck.Start() - step, deck.Start()}).Then(deck).Then(Trail({deck.End(), deck.End() + step}));
    };

    BridgeLanes lanes;
    lanes.near = JunctionNear(nearRing, bridge.from, bridge.from);
    lanes.far = JunctionNear(farRing, bridge.to, bridge.to);
    // TurnOff leads up to the landing and Rejoin supplies the deck itself, so the deck appears
    // once. The way back swaps the two rings, and so uses the far fork and the near join.
    lanes.across =
        TurnOff(nearRing, lanes.near, withLandings(across)).Then(Rejoin(withLandings(across), farRing, lanes.far));
    lanes.back = TurnOff(farRing, lanes.far, withLandings(back)).Then(Rejoin(withLandings(back), nearRing, lanes.near));
    return lanes;
}

StationLanes NearStation(const IslandLayout& island, const MonorailSpot& monorail) {
    return Station(Ring(IslandBefore(island)), monorail.from, monorail.to);
}

StationLanes FarStation(const IslandLayout& island, const MonorailSpot& monorail) {
    return Station(Ring(island), monorail.to, monorail.from);
}

glm::vec3 ManagerSpot(const IslandLayout& island, const RideSpot& ride) {
    // Behind the ride towards -z and away from the street. For a half size of 4 by 4 with the
    // street towards +x, this is 2 to the -x side and 4.3 back.
    return ride.position - StreetSide(island, ride) * 0.5f - glm::vec3{0, 0, ride.halfSize.y + 0.3f};
}

glm::vec3 ManagerSpot(const PierSpot& pier) {
    const Frame at{pier.shore, Heading(pier.yaw)};
    // A pier that points at the camera has its bar over its foot, so there the manager stands further aside.
    const float aside = at.forward.z < -0.5f ? 3.9f : 2.5f;
    // The manager changes sides when the pier's right points well towards +z. The -0.9 keeps the
    // spot on land, behind the shore.
    return at(at.right.z < 0.5f ? aside : -aside, 0, -0.9f);
}

glm::vec3 ManagerSpot(const StationLanes& station) {
    return Frame{station.position, Heading(station.yaw)}(4.4f, 0, -2.6f);
}

const std::vector<Walkway>& Walkways() {
    return ParkSurvey().walkways;
}

const std::vector<Trail>& Lots() {
    return ParkSurvey().lots;
}

const std::vector<glm::vec3>& FigureSpots() {
    return ParkSurvey().figures;
}

const std::vector<Trail>& BoatRoutes() {
    return ParkSurvey().boatRoutes;
}

// Gives the distance from the point to the nearest edge of anything in the park, and a negative
// one when the point is on a walkway, inside a lot or too close to a figure. Figures are measured
// first, being cheap, so that room is already small when trails are weighed up.
float RoomAt(glm::vec3 point) {
    const Survey& park = ParkSurvey();
    float room = std::numeric_limits<float>::max();
    for (const glm::vec3 figure : park.figures) {
        room = std::min(room, std::hypot(figure.x - point.x, figure.z - point.z) - kFigureRoom);
    }
    // No part of a trail is further from its start than it is long, which rules out most of the park at once.
    const auto mayBeNearer = [&](const Trail& trail) {
        // A trail 12 long that starts 50 away cannot come nearer than 38. kStreetWidth is taken
        // off as well, to allow for the width of the way, and the trail is skipped if the rest is
        // no smaller than the room found so far.
        return glm::distance(trail.Start(), point) - trail.Length() - kStreetWidth < room;
    };
    for (const Walkway& way : park.walkways) {
        if (mayBeNearer(way.trail)) room = std::min(room, way.trail.DistanceTo(point) - way.width / 2);
    }
    for (const Trail& lot : park.lots) {
        if (mayBeNearer(lot)) room = std::min(room, lot.DistanceTo(point) * (lot.Encloses(point) ? -1 : 1));
    }
    return room;
}

}  // namespace velmora::park
