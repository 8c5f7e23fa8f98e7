#pragma once

#include <vector>

#include "scenes/park/Layout.h"

// Every line that guests and boats follow, worked out from the layout, in world space and in the direction of travel.
// The path graph is laid along these lines, and the scenery paves them and keeps clear of them.
namespace velmora::park {

inline constexpr float kStreetWidth = 2;  // of each of the ring's two lanes; side by side they make one street
inline constexpr float kLaneWidth = 1.1f;
inline constexpr int kPierSlots = 7;
inline constexpr int kStationSlots = 30;

// Where a side trip leaves an island's ring and where it comes back, as distances along the ring.
struct Junction {
    float fork = 0;
    float join = 0;
};

struct RideLanes {
    Junction junction;
    Trail rim;  // the edge of the lot
    Trail entrance;
    Trail queue;  // ends at the ride's gate
    Trail exit;
};

struct PierLanes {
    Junction junction;
    Trail toGate;   // from the ring to the foot of the pier
    Trail leaving;  // from there along the deck
    Trail jump;     // from the head of the line onto the boat
    Trail arrival;  // from the boat back to the ring
    Trail boatIn;   // at water level; ends at the dock
    Trail boatOut;
};

struct BridgeLanes {
    Junction near;  // on the ring of the island before
    Junction far;
    Trail across;
    Trail back;
};

struct StationLanes {
    Junction junction;
    glm::vec3 position;  // the middle of the standing train, at ground level
    float yaw = 0;       // towards the other station; guests board from the right and step off to the left
    Trail entrance;
    Trail queue;
    Trail ramp;  // up to the platform
    Trail door;
    Trail exit;
};

// The one-way loop up one side of the promenade and down the other, with every lot on the walker's right.
const Trail& Ring(const IslandLayout& island);
const IslandLayout& IslandBefore(const IslandLayout& island);

RideLanes LanesOf(const IslandLayout& island, const RideSpot& ride);
PierLanes LanesOf(const IslandLayout& island, const PierSpot& pier);
BridgeLanes LanesOf(const IslandLayout& island, const BridgeSpot& bridge);
StationLanes NearStation(const IslandLayout& island, const MonorailSpot& monorail);
StationLanes FarStation(const IslandLayout& island, const MonorailSpot& monorail);

// Where a ride's or pier's manager stands: on the camera's side, clear of the lanes.
glm::vec3 ManagerSpot(const IslandLayout& island, const RideSpot& ride);
glm::vec3 ManagerSpot(const PierSpot& pier);
glm::vec3 ManagerSpot(const StationLanes& station);

struct Walkway {
    enum class Kind { Street, Lane, Queue };
    Kind kind;
    Trail trail;
    float width;
};

// Everything walked on in the whole park, decks and ramps included.
const std::vector<Walkway>& Walkways();
// The edges of the lots and stations, and where managers and staff stand.
const std::vector<Trail>& Lots();
const std::vector<glm::vec3>& FigureSpots();
// Each from horizon to horizon, by way of its dock.
const std::vector<Trail>& BoatRoutes();
// How far a point is from the nearest walkway, lot, station or standing figure; negative inside one.
float RoomAt(glm::vec3 point);

}  // namespace velmora::park
