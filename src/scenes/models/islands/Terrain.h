#pragma once

#include <random>

#include "scenes/models/islands/DistanceField.h"
#include "scenes/models/islands/Themes.h"

namespace velmora::models {

inline Vec2 OnMap(Vec3 point) {
    return {point.x, point.z};
}

inline Vec3 AtHeight(Vec2 point, float y = 0) {
    return {point.x, y, point.y};
}

// Chance for the scenery alone: the same on every run, and no draw on the game's own.
class Dice {
public:
    explicit Dice(unsigned seed) : engine(seed) {}

    float Between(float least, float most) { return glm::mix(least, most, engine() % 4096 / 4096.0f); }
    bool Chance(float odds) { return Between(0, 1) < odds; }
    const Prop& OneOf(const std::vector<Prop>& props) { return props[engine() % props.size()]; }

private:
    std::mt19937 engine;
};

// A place on the edge of the level ground.
struct CoastPoint {
    Vec2 at;
    Vec2 seaward;
    float beach;  // how far the sand reaches from the foot of the bank; none under a cliff

    Vec2 Out(float distance) const { return at + seaward * distance; }
    Vec2 Waterline() const;
    Vec3 MidBeach() const;
};

using Coast = std::vector<CoastPoint>;  // clockwise

// The lie of the land on and round one island, whatever it is dressed in.
struct Terrain {
    explicit Terrain(const park::IslandLayout& island);

    float Inland(Vec2 point) const { return -land.At(point); }

    const park::IslandLayout& island;
    Vec2 from, to;              // the corners of the map
    std::vector<Coast> coasts;  // the island's own, then its islets'
    DistanceField land;
    DistanceField walked;  // walkways and lots
    DistanceField sailed;  // the ways of the boats, and where chests float
};

// In the order of park::Islands(). Made when first asked for; their fields are large, and read only while scenery
// is built.
const std::vector<Terrain>& Terrains();
// Lets them go once the scenery is built; the next ask makes them again. Holds no reference to them past this.
void ForgetTerrains();

// Points of the trail about `spacing` apart, both ends included.
Points Sampled(const park::Trail& trail, float spacing);

// Beaches, cliffs and the ground on top.
void AddShores(MeshBuilder& mesh, const Coast& coast, const Theme& theme);
void AddGroundPatches(MeshBuilder& mesh, const Terrain& terrain, const Theme& theme);

}  // namespace velmora::models
