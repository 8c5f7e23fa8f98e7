/*
 * Holds the park's map as literal tables, one function per island, with coordinates written around
 * that island's own centre and turned into world points by a Map. The four Maps are shared
 * constants, so an island can also name a point on the island before it, which is how bridges and
 * the monorail get their starting ends. Islands() collects the four tables in travel order, passes
 * the whole list through FillLots with the design data and keeps the result for the rest of the
 * program. The camera's limits are a separate table, searched from its top.
 */
#include "scenes/park/Layout.h"

#include "core/Data.h"
#include "scenes/park/Allotment.h"

namespace velmora::park {
namespace {

// Yaws in degrees, with 0 along +z: 90 points along +x, 180 along -z towards the camera, and 270
// along -x. A pier's deck runs out to sea this way, so the value has to match the side of the
// island that its shore point lies on.
constexpr float kEast = 90;
constexpr float kSouth = 180;
constexpr float kWest = 270;

// Half sizes, equal on both axes, so a garden is a circle 5.2 across, against 11 for a default
// lot.
constexpr glm::vec2 kGardenSize{2.6f};
constexpr int kGardenSlots = 5;

// Turns (x, z) measured from an island's centre into world points.
struct Map {
    glm::vec3 centre;

    // Shifts without turning, so an island's axes stay the world's: on Pinewood, (0, -1) becomes
    // (0, 0, 76).
    glm::vec3 operator()(float x, float z) const { return centre + glm::vec3{x, 0, z}; }

    // The second number of each spot is z, not height. One height serves the whole list: staff
    // keep the default of 0, while the chests pass kWaterLevel and end up at y = -1.
    std::vector<glm::vec3> Spots(std::initializer_list<glm::vec2> spots, float height = 0) const {
        std::vector<glm::vec3> points;
        for (const glm::vec2 spot : spots) points.push_back((*this)(spot.x, spot.y) + kUp * height);
        return points;
    }

    Trail Line(std::initializer_list<glm::vec2> spots) const { return Trail::Through(Spots(spots)); }
    Trail Loop(std::initializer_list<glm::vec2> spots) const { return Trail::Through(Spots(spots), true); }
};

// Moving a centre carries the island's own points with it, and also the start of the bridge or
// track that leads on to the next island. The far end of that link stays put, so its length and
// direction change.
constexpr Map kHarbour{{0, 0, 0}};
constexpr Map kPinewood{{0, 0, 77}};
constexpr Map kDunes{{50, 0, 90}};
constexpr Map kFrost{{50, 0, -16}};

// clang-format off
IslandLayout Harbour() {
    // Entries must follow the order in which IslandLayout declares its members, and one left out
    // keeps its default. The Harbour is first in the chain, so it has neither bridge nor monorail.
    // Each lot faces the hollow of a bend: the promenade passes (2, 10) and the lot's middle is at
    // (-6.8, 10), 8.8 away. Taking off the lot's radius of 5.5 and the street's half width of 2
    // leaves 1.3 between them.
    const Map& at = kHarbour;
    return {
        .name = "Harbour",
        .theme = IslandTheme::Harbour,
        .centre = at.centre,
        // Between the first pier and the first ride, which are a new player's first sight: they are framed whole even by
        // the narrowest screen.
        .focus = at(3, -4.5f),
        .outline = at.Loop({{-1, -14.6f}, {4, -13.8f}, {9, -12.6f}, {13.6f, -11.4f}, {16, -7.5f}, {15.3f, -2},
                            {13.6f, 3.8f}, {10.7f, 7}, {10, 10}, {10.7f, 13}, {13.6f, 16.5f}, {14.9f, 22},
                            {15.8f, 28}, {17.4f, 33.5f}, {15.4f, 38.6f}, {10, 40}, {4.8f, 37.4f}, {0, 36.6f},
                            {-4.5f, 35}, {-8, 30.5f}, {-9.8f, 25}, {-10.6f, 20}, {-13.6f, 15.5f}, {-14.9f, 10},
                            {-15.6f, 4}, {-18, -1}, {-19.6f, -6}, {-17.6f, -10.4f}, {-14, -12.4f}, {-12.2f, -15.8f},
                            {-9, -16.2f}, {-6, -14.5f}}),
        .promenade = at.Line({{-1, -9.2f}, {-2, -2}, {2, 10}, {-2, 22}, {-0.5f, 30.5f}}),
        .lots = {{"", at(6.8f, -2)}, {"", at(-6.8f, 10)}, {"", at(6.8f, 22)}},
        .rides = {{"ST16", at(-8.2f, -2.8f), kGardenSize, 0, kGardenSlots}},
        .piers = {{"PR00", at(-1, -14), kSouth},
                  {"PR02", at(9.4f, 10), kEast, true},
                  {"PR03", at(-9.2f, 24.5f), kWest}},
        .staffSpots = at.Spots({{-7.4f, -10.2f}, {4, -11}, {-6, -7}, {7.4f, -10}, {7, 6}, {7, 14},
                                {-6.6f, 20}, {-5.6f, 29}}),
        .chestSpots = at.Spots({{8.5f, -16}, {-6.2f, -18.4f}, {13.6f, 14}, {-12, 31}}, kWaterLevel),
    };
}

// The first lot overrides the defaults: half sizes of 6.5 by 10, so a rounded rectangle rather
// than a circle, a yaw of 90 and 12 queue slots instead of 9. The sizes are given as they lie on
// the map, so the yaw doesn't swap them.
IslandLayout Pinewood() {
    const Map& at = kPinewood;
    return {
        .name = "Pinewood",
        .theme = IslandTheme::Pinewood,
        .centre = at.centre,
        .focus = at(0, -1),
        .outline = at.Loop({{-2, -30.6f}, {3, -29.2f}, {8, -27}, {13.6f, -25}, {17, -20}, {17.6f, -12}, {17.8f, -5},
                            {19, 2}, {19.4f, 9}, {18.2f, 16}, {16.4f, 23}, {14.6f, 28.6f}, {15.4f, 32},
                            {16.4f, 35}, {15.4f, 39.6f}, {12, 45}, {6, 48.6f}, {-1, 50}, {-8, 48.6f}, {-13.6f, 44},
                            {-16, 38}, {-16.6f, 32}, {-17.8f, 26}, {-17.8f, 19}, {-15.8f, 14}, {-15, 9.5f},
                            {-13.6f, 3}, {-11.4f, -3}, {-10.4f, -11}, {-11, -18}, {-10, -24}, {-6.8f, -28.8f}}),
        .promenade = at.Line({{-3.4f, -24.4f}, {-3.8f, -17}, {-3.6f, -5}, {2, 9.5f}, {-2, 21.5f}, {2, 33.5f},
                              {1.4f, 41}}),
        .lots = {{"", at(6.2f, -11), {6.5f, 10}, 90, 12}, {"", at(-6.8f, 9.5f)}, {"", at(6.8f, 21.5f)},
                 {"", at(-6.8f, 33.5f)}},
        .piers = {{"PR01", at(-9.8f, -11), kWest}},
        .bridge = BridgeSpot{"ST18", kHarbour(-0.8f, 35.8f), at(-2.6f, -29.8f)},
        .staffSpots = at.Spots({{-8, -18}, {6.4f, 9}, {-6, 21}}),
    };
}

// The bridge's ends come from two different centres yet share a z: 77 + 35 and 90 + 22 are both
// 112. The deck therefore runs straight along +x, from 15.6 to 31.4. Shifting either end alone
// would slant it.
IslandLayout Dunes() {
    const Map& at = kDunes;
    return {
        .name = "Dunes",
        .theme = IslandTheme::Dunes,
        .centre = at.centre,
        .focus = at(0, -5),
        .outline = at.Loop({{0, -42}, {4.6f, -40}, {8.8f, -36.4f}, {13, -32}, {15.2f, -26}, {14.6f, -19},
                            {13.8f, -13}, {14.8f, -7}, {13.6f, -0.6f}, {10.7f, 3}, {10, 6}, {10.7f, 9},
                            {13.6f, 12.4f}, {14.9f, 18}, {13, 24.4f}, {8, 29.6f}, {3, 33.4f}, {-3, 35},
                            {-10, 33.4f}, {-15.4f, 27.6f}, {-19.4f, 22}, {-17.6f, 17}, {-16, 12}, {-14.8f, 6},
                            {-17, 1}, {-18.4f, -6}, {-21.2f, -12}, {-19.8f, -17}, {-20.6f, -23}, {-18.4f, -29},
                            {-13, -31.6f}, {-10, -36.4f}, {-5.4f, -39.6f}}),
        .promenade = at.Line({{1, -25.8f}, {2, -18}, {-2, -6}, {2, 6}, {-2, 18}, {-1.2f, 26.2f}}),
        .lots = {{"", at(6.8f, 18)}, {"", at(-6.8f, 6)}, {"", at(6.8f, -6)}, {"", at(-6.8f, -18)}},
        .rides = {{"ST17", at(8.2f, -18), kGardenSize, 0, kGardenSlots}},
        .piers = {{"PR04", at(9.4f, 6), kEast}},
        .bridge = BridgeSpot{"ST19", kPinewood(15.6f, 35), at(-18.6f, 22)},
        .staffSpots = at.Spots({{-6, 16}, {-5.8f, -7}, {7.4f, -24}}),
    };
}

// The track goes from (50, 0, 52.5) on Dunes to (50, 0, 21.5) here, 31 units straight towards -z.
IslandLayout Frost() {
    const Map& at = kFrost;
    return {
        .name = "Frost",
        .theme = IslandTheme::Frost,
        .centre = at.centre,
        .focus = at(0, 0),
        .outline = at.Loop({{-1, -32.4f}, {4.4f, -30.6f}, {9.4f, -27.2f}, {13.4f, -23}, {14.9f, -18},
                            {13.6f, -12.4f}, {10.7f, -9}, {10, -6}, {10.7f, -3}, {13.6f, 0.6f}, {14.9f, 6},
                            {15.4f, 12}, {16.6f, 18}, {16, 25}, {14, 31}, {10.6f, 35.4f}, {5.4f, 39.6f}, {0, 42},
                            {-4.6f, 40}, {-7.4f, 35}, {-12, 32}, {-16, 27}, {-15.2f, 20}, {-18, 12}, {-18.6f, 5},
                            {-15.6f, 0}, {-14.8f, -7}, {-17.4f, -13}, {-17.6f, -20}, {-12.8f, -24.2f},
                            {-10.6f, -28.6f}, {-6, -31}}),
        .promenade = at.Line({{-1.2f, -26}, {-2, -18}, {2, -6}, {-2, 6}, {2, 18}, {0.6f, 25.8f}}),
        .lots = {{"", at(-6.8f, 18)}, {"", at(6.8f, 6)}, {"", at(-6.8f, -6)}, {"", at(6.8f, -18)},
                 {"", at(-10.8f, 6)}},  // spare: the rink and the ice castle stand there until a ride comes
        .piers = {{"PR05", at(9.4f, -6), kEast, true}},
        .monorail = MonorailSpot{"ST15", kDunes(0, -37.5f), at(0, 37.5f)},
        .staffSpots = at.Spots({{6.4f, 17.6f}, {-6.4f, -18}}),
    };
}
// clang-format on

}  // namespace

// The list is filled while still local and becomes const on return, so no caller sees it before
// FillLots is done. As a function's static it is built once, and references to its layouts stay
// valid, which Site relies on.
const std::vector<IslandLayout>& Islands() {
    static const std::vector<IslandLayout> islands = [] {
        std::vector<IslandLayout> all{Harbour(), Pinewood(), Dunes(), Frost()};
        FillLots(all, Design());
        return all;
    }();
    return islands;
}

const std::vector<CameraBoundary>& CameraBoundaries() {
    // Close to the average of the four island centres, (25, 0, 37.75).
    constexpr glm::vec3 kMiddle{25, 0, 38};
    constexpr float kWholePark = 88;
    // The shop sells two structures of the last island, and the camera jumps there whatever else is built.
    static const std::vector<CameraBoundary> boundaries{
        {"ST15", kMiddle, kWholePark}, {"ST14", kMiddle, kWholePark}, {"PR05", kMiddle, kWholePark},
        {"ST07", kMiddle, kWholePark}, {"ST03", {18, 0, 54}, 76},     {"ST00", {0, 0, 23}, 46},
    };
    return boundaries;
}

}  // namespace velmora::park
