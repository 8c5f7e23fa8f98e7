#pragma once

#include "scenes/models/islands/Prop.h"
#include "scenes/park/Layout.h"

// What each island is made of and what stands on it, plain or in candy.
namespace velmora::models {

// Every list holds what a spot of that kind may get; naming a prop twice makes it twice as common.
struct Theme {
    Color ground, lightPatch, darkPatch, cliff, beach;
    Color paving, kerb, carpet, fence;
    Prop lamp, bench, centrepiece;
    std::vector<Prop> trees;
    std::vector<Prop> features;  // a few of these, beside the streets
    std::vector<Prop> borders;   // in rows along the streets
    std::vector<Prop> shrubs;
    std::vector<Prop> litter;  // ankle-high
    std::vector<Prop> onBeach;
    std::vector<Prop> inSurf;
    float woodedness = 0.42;  // the odds of a tree where one would fit
};

// Placed by hand, in (x, z) from the island's centre: on the ground, or afloat where there is none.
struct Landmark {
    Prop prop;
    Vec2 at;
    float yaw = 0;
    float scale = 1;
};

struct Islet {
    Vec2 at;
    float radius;
};

enum class Flavour { Plain, Candy };

Theme ThemeOf(park::IslandTheme island, Flavour flavour);
std::vector<Landmark> LandmarksOf(park::IslandTheme island, Flavour flavour);
// The same in both flavours, as the sea has only one coastline.
std::vector<Islet> IsletsOf(park::IslandTheme island);

}  // namespace velmora::models
