#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scenes/park/Trail.h"

// The map of the park: where everything lies, in world units. Guests walk at y = 0 and the camera looks towards +z.
// The four islands form a horseshoe: north from the Harbour, east over the second bridge, then south by monorail.
// Lanes.h works out from this map every line that guests and boats follow.
namespace velmora::park {

inline constexpr float kWaterLevel = -1;

inline constexpr float kRideRadius = 5.5f;
inline constexpr float kRoundaboutRadius = 2.2f;  // of the walking line at each end of a promenade

inline constexpr float kPierLength = 6.5f;
inline constexpr float kPierWidth = 3.2f;
inline constexpr float kBoatLength = 6;
inline constexpr float kBoatWidth = 2.6f;

inline constexpr float kBridgeWidth = 3.2f;
inline constexpr float kBridgeRise = 1.1f;  // the deck's height is kBridgeRise * sin(pi * t)

inline constexpr float kPlatformHeight = 1.2f;  // also the height of the train's floor
inline constexpr float kTrainLength = 11;
inline constexpr float kTrainWidth = 1.8f;

// A ride's model stands at `position`, turned by `yaw`; at yaw 0 its front (-z) faces the camera. A lot that no ride
// has taken yet has no uid.
struct RideSpot {
    std::string uid;
    glm::vec3 position;
    glm::vec2 halfSize{kRideRadius};  // on the map (x, z): a circle when both are equal, else a rounded rectangle
    float yaw = 0;
    int queueSlots = 9;
};

// The deck runs from `shore` out to sea in the direction `yaw`; boats dock across its end.
struct PierSpot {
    std::string_view uid;
    glm::vec3 shore;
    float yaw = 0;
    bool isPremium = false;
};

// Runs from the shore of the island before to the shore of the island that lists it.
struct BridgeSpot {
    std::string_view uid;
    glm::vec3 from;
    glm::vec3 to;
};

// A straight track from the island before; the points are the middle of the train as it stands at each station.
struct MonorailSpot {
    std::string_view uid;
    glm::vec3 from;
    glm::vec3 to;
};

enum class IslandTheme { Harbour, Pinewood, Dunes, Frost };

struct IslandLayout {
    std::string_view name;
    IslandTheme theme = IslandTheme::Harbour;
    glm::vec3 centre{};
    glm::vec3 focus{};  // where the camera looks by default
    Trail outline{};    // the edge of the level ground; beaches and cliffs may reach 3 beyond it
    Trail promenade{};  // the middle of the main street, from roundabout to roundabout
    // Beside the promenade's bends, where the island's rides stand, in the order in which they take them. The map
    // tests hold for every lot, so a spare one can take a new ride as it is; until then it is lawn.
    std::vector<RideSpot> lots{};
    // What stands on the lots, then the free attractions in spots of their own.
    std::vector<RideSpot> rides{};
    std::vector<PierSpot> piers{};
    std::optional<BridgeSpot> bridge{};
    std::optional<MonorailSpot> monorail{};
    std::vector<glm::vec3> staffSpots{};
    std::vector<glm::vec3> chestSpots{};  // on the water
};

// How far the camera may wander once `requiredUid` is built.
struct CameraBoundary {
    std::string_view requiredUid;
    glm::vec3 centre;
    float radius = 0;
};

// Made when first asked for, from the design data: a ride stands on the island it is bought on (RidesByIsland).
const std::vector<IslandLayout>& Islands();
// The widest first: the first one whose structure is built holds.
const std::vector<CameraBoundary>& CameraBoundaries();

}  // namespace velmora::park
