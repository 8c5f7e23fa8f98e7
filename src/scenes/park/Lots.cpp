/*
 * Builds rides, piers, bridges and the monorail, each as a scene object plus the paths that guests
 * or boats follow to use it. Every builder follows the same course: it gets its lanes from the
 * layout, lays them as PathLogic pieces under the site's paths, joins those pieces through
 * nextPath and flags, and gives the island's ring the junction with the paths that leave and
 * rejoin it. Bridges and the monorail do this on two rings, so they need the site before as well.
 * Chains are laid in walking direction, while the queues are stored front first.
 */
#include "scenes/park/Lots.h"

#include "guests/monorail/Monorail.h"
#include "guests/monorail/Monorail_Containers.h"
#include "guests/monorail/Monorail_Mover.h"
#include "guests/monorail/Monorail_Queue.h"
#include "guests/monorail/Monorail_Train_Set.h"
#include "guests/paths/PathLogic.h"
#include "guests/piers/Piers.h"
#include "guests/piers/Piers_Event.h"
#include "scenes/models/Transport.h"
#include "scenes/world/Dressing.h"
#include "scenes/world/Markers.h"
#include "world/structures/Bridge.h"
#include "world/structures/StructuresData.h"

namespace velmora::park {
namespace {

using engine::Object;

// The first piece is where boats start and the last is the dock.
constexpr int kBoatRoutePieces = 4;

Object& AddLanes(Site& site, std::string_view name) {
    return site.paths.AddChild(fmt::format("{} lanes", name));
}

// A chain's last piece is nearest the gate, so reversing puts the next guest to be served at index
// 0. With five slots, piece 4 becomes index 0 and piece 0 becomes index 4.
Paths FrontFirst(const Paths& chain) {
    return {chain.rbegin(), chain.rend()};
}

// The deck is cut into one piece more than there are slots, 8 for 7: the piece nearest the shore
// is the way in, and the rest are places to wait.
void LayLeavingLine(Piers& pier, Object& paths, const PierLanes& lanes) {
    const Paths line = LayChain(paths, "leaving", lanes.leaving, kPierSlots + 1);
    pier.leavePathLogic = line.front();
    pier.queuePathsOut = FrontFirst(line);
    // After the reversal the way in is last, so this drops it and leaves the seven waiting places.
    pier.queuePathsOut.pop_back();

    PathLogic& jump = LayPath(paths, "jump", lanes.jump);
    jump.isEndQueuePath = true;
    // Pointing at itself ends the chain here: following nextPath from the jump leads nowhere
    // further.
    jump.nextPath = jump;
    pier.jumpPathLogic = jump;

    PathLogic& front = *line.back();
    front.isEndQueuePath = true;
    front.nextPath = front.jumpPath = jump;
}

// The dock is the last piece of the way in. It carries the pier, so a boat's route can be matched
// to its structure there, and it is the one link between the two halves of the route.
void LayBoatRoute(Piers& pier, Object& paths, const PierLanes& lanes) {
    pier.pathLogicsBoatSpawnCalculate = LayChain(paths, "boat in", lanes.boatIn, kBoatRoutePieces);
    pier.boatStartPath = pier.pathLogicsBoatSpawnCalculate.front();
    PathLogic& out = LayPath(paths, "boat out", lanes.boatOut);
    out.isEndPath = true;
    PathLogic& dock = *pier.pathLogicsBoatSpawnCalculate.back();
    dock.structuresController = pier;
    dock.nextPath = out;
}

// Hangs over the middle of the deck, in the main object's own space, so mainObject must be set
// before this is called.
Object& AddAdIcon(Piers& pier) {
    const Widget marker = AddMarker(*pier.mainObject, "adIcon", {0, 3.4f, kPierLength / 2});
    marker.Chip("offer", Tone::Blue).Pad(16).Bob().Icon("video", 88);
    return marker.Object();
}

// What MonorailLot needs from each station to join it to the other. The door and exit are
// references to paths that belong to the scene.
struct Platform {
    Paths slots;  // front first
    PathLogic& door;
    PathLogic& exit;
};

// Entrance and queue are joined into one trail before it is cut into slots, so the line may reach
// back along the entrance to the ring. From the front slot guests go through the room to the door.
// The door's own nextPath is left for MonorailLot, since it leads to the other station's exit.
Platform LayStation(Site& site, const StationLanes& lanes, Monorail_Queue& queue, bool isInbound) {
    Object& paths = AddLanes(site, "station");
    const Paths slots = LayChain(paths, "slot", lanes.entrance.Then(lanes.queue), kStationSlots);
    PathLogic& room = LayPath(paths, "room", lanes.ramp);
    PathLogic& door = LayPath(paths, "door", lanes.door);
    PathLogic& exit = LayPath(paths, "exit", lanes.exit);
    slots.back()->nextPath = room;
    room.nextPath = door;
    room.isMonorailStationRoomEnterPath = door.isMonorailEnterPath = true;
    room.isInbound = door.isInbound = isInbound;
    // Unlike the other structures, a station also gives the ring its queue and direction, because
    // both stations share one queue.
    site.ring.Add({lanes.junction, *slots.front(), exit, &queue, isInbound});
    return {FrontFirst(slots), door, exit};
}

Object& AddTrain(Object& line) {
    Object& train = line.AddChild("train", {0, kPlatformHeight, 0});
    auto& cars = train.Add<Monorail_Train_Set>();
    cars.parentTo = train;
    cars.bodyTemplate = TrainCarModel;
    cars.body = train.Adopt(TrainCarModel());
    cars.body->SetLocalPosition({0, 0, -Monorail_Train_Set::kBodySpacing / 2});
    cars.tail = train.Adopt(TrainCabModel());
    cars.SetBodyCount(1);
    cars.head = train.Adopt(TrainCabModel());
    // The head mirrors the tail about the train's middle, so this has to read the tail's position
    // after SetBodyCount. The half turn makes the two cabs, which are the same model, face
    // opposite ways.
    cars.head->SetLocalPosition(-cars.tail->LocalPosition());
    cars.head->SetLocalRotation(engine::Euler(0, 180, 0));
    return train;
}

// The track runs along +z from the near station.
Monorail_Mover& AddLine(Monorail& rail, const MonorailSpot& spot) {
    // Once the line is turned, everything below is in its own space: the near station is at z = 0
    // and the far one at z = length, whichever way the track runs on the map. The two ends must
    // differ, or there is no direction to turn to.
    const float length = glm::distance(spot.from, spot.to);
    Object& line = rail.mainObject->AddChild("line");
    line.SetPosition(spot.from);
    line.SetRotation(engine::LookRotation(spot.to - spot.from));
    line.Adopt(MonorailTrackModel(length));
    line.Adopt(StationModel());
    Object& farStation = line.Adopt(StationModel());
    farStation.SetLocalPosition({0, 0, length});
    farStation.SetLocalRotation(engine::Euler(0, 180, 0));

    auto& mover = rail.GetObject().Add<Monorail_Mover>();
    mover.objectToMove = AddTrain(line);
    // Both stops are at the height of the train's origin, so a train standing at a station
    // coincides with that station's stop.
    mover.tailStopDetection = line.AddChild("tailStop", {0, kPlatformHeight, 0});
    mover.headStopDetection = line.AddChild("headStop", {0, kPlatformHeight, length});
    mover.animationCurve = {{0, 0.03f}, {0.5f, 0.5f}, {1, 2.2f}};
    mover.moveDuration = 2.5f;
    mover.stopDistance = 0.1f;

    // Tickets pop up where the next guests board: at the far station once an inbound trip is over.
    constexpr float kPopUpHeight = 3;
    rail.inboundRewardPosition = line.AddChild("inboundReward", {0, kPopUpHeight, length});
    rail.outboundRewardPosition = line.AddChild("outboundReward", {0, kPopUpHeight, 0});
    return mover;
}

}  // namespace

// Guests leave the ring by the entrance, move up the slots to the gate and come back by the exit,
// which is kept as the ride's reservePath.
Structures& RideLot(Site& site, const RideSpot& spot) {
    Structures& ride = AddRide(site.island, site.layout, spot);
    const RideLanes lanes = LanesOf(site.layout, spot);
    Object& paths = AddLanes(site, spot.uid);

    const Paths slots = LayChain(paths, "slot", lanes.queue, spot.queueSlots);
    slots.back()->isEndQueuePath = true;
    // The front slot leads to itself, so a guest who reaches it has no further path to follow from
    // there.
    slots.back()->nextPath = slots.back();
    ride.queuePaths = FrontFirst(slots);

    PathLogic& entrance = LayPath(paths, "entrance", lanes.entrance);
    entrance.structuresController = ride;
    entrance.nextPath = slots.front();
    ride.reservePath = LayPath(paths, "exit", lanes.exit);
    site.ring.Add({lanes.junction, entrance, *ride.reservePath});
    return ride;
}

// The gate ends the walk from the ring and isn't linked to the deck; the pier holds the start of
// the deck's line in leavePathLogic instead. Arrivals are a separate path from the boat back to
// the ring.
Piers& PierLot(Site& site, const PierSpot& spot, int team) {
    auto& pier = site.island.AddChild("pier").Add<Piers>();
    DressPier(pier, spot);
    pier.piers_Event = pier.GetObject().Add<Piers_Event>();
    pier.spawnTeam = team;
    pier.isPremium = spot.isPremium;
    if (pier.IsAdPier()) pier.adIcon = AddAdIcon(pier);

    const PierLanes lanes = LanesOf(site.layout, spot);
    Object& paths = AddLanes(site, spot.uid);
    PathLogic& gate = LayPath(paths, "gate", lanes.toGate);
    gate.structuresController = pier;
    gate.isEndPath = true;
    pier.reservePath = LayPath(paths, "arrival", lanes.arrival);
    site.ring.Add({lanes.junction, gate, *pier.reservePath});
    LayLeavingLine(pier, paths, lanes);
    LayBoatRoute(pier, paths, lanes);
    return pier;
}

// Each of the two paths serves both rings in opposite roles: "across" leaves the ring before and
// joins this one, while "back" leaves this one and joins the one before. Swapping the pair in
// either call would send guests onto a path from its wrong end.
Bridge& BridgeLot(Site& before, Site& site, const BridgeSpot& spot) {
    auto& bridge = site.island.AddChild("bridge").Add<Bridge>();
    DressBridge(bridge, spot);

    const BridgeLanes lanes = LanesOf(site.layout, spot);
    Object& paths = AddLanes(site, spot.uid);
    PathLogic& across = LayPath(paths, "across", lanes.across);
    PathLogic& back = LayPath(paths, "back", lanes.back);
    across.structuresController = back.structuresController = bridge;
    before.ring.Add({lanes.near, across, back});
    site.ring.Add({lanes.far, back, across});
    return bridge;
}

// One queue, one set of containers and one mover serve both directions, and they point at each
// other. DressMonorail comes before AddLine, which hangs the track on the rail's mainObject.
Monorail& MonorailLot(Site& before, Site& site, const MonorailSpot& spot) {
    auto& rail = site.island.AddChild("monorail").Add<Monorail>();
    DressMonorail(rail, site.layout, spot);
    auto& queue = rail.GetObject().Add<Monorail_Queue>();
    auto& train = rail.GetObject().Add<Monorail_Containers>();
    rail.containers = queue.monorail_Containers = train;
    train.monorail_Mover = queue.monorail_Mover = AddLine(rail, spot);
    train.monorail_Queue = queue;
    train.rail = rail;
    train.transferCooldown = 0.3f;

    // Inbound means towards this site's island, so inbound guests wait at the near station, on the
    // ring of the island before.
    const Platform near = LayStation(before, NearStation(site.layout, spot), queue, true);
    const Platform far = LayStation(site, FarStation(site.layout, spot), queue, false);
    queue.pathLogicInboundToWait = near.slots;
    queue.pathLogicOutboundToWait = far.slots;
    // No guest walks from a door to the other station, but whoever traces a route needs to know where it comes out.
    rail.reservePath = train.inboundLeavingPathLogic = near.door.nextPath = far.exit;
    // The mirror of the inbound link: outbound guests come out at the near station's exit. The
    // rail's reservePath stays with the far exit.
    train.outboundLeavingPathLogic = far.door.nextPath = near.exit;
    return rail;
}

}  // namespace velmora::park
