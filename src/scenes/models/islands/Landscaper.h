#pragma once

#include "scenes/models/islands/Terrain.h"

namespace velmora::models {

// Furnishes one island, from its landmarks down to its daisies. Each thing takes only room that is still free, so
// nothing stands on a path, in a lot or in a boat's way, nor between the camera and somebody who has to be tapped.
class Landscaper {
public:
    Landscaper(const Terrain& terrain, Flavour flavour);

    MeshPtr Furnish();

private:
    void PlaceLandmarks();
    void HangBunting();
    void LineStreets();
    void DressCoast(const Coast& coast);
    void FenceCliffs(const Coast& coast);
    void PlaceFeatures();
    void PlantTrees();
    void PlantShrubs();
    void StrewLitter();

    // Jittered spots all over the land.
    std::vector<Vec2> Spots(float spacing);
    bool Fits(Vec2 at, float radius, float height) const;
    bool TryPlace(const Prop& prop, Vec2 at, float yaw, float scale, float footprint);
    void Put(const Prop& prop, Vec3 at, float yaw = 0, float scale = 1);

    const Terrain& terrain;
    const Flavour flavour;
    const Theme theme;
    DistanceField taken;
    Dice dice{11};
    MeshBuilder mesh;
};

}  // namespace velmora::models
