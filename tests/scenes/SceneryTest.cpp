#include <gtest/gtest.h>

#include <map>

#include "core/save/PlayerData.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Water.h"
#include "scenes/models/islands/Landscaper.h"
#include "scenes/park/Lanes.h"
#include "support/Player.h"

namespace velmora {
namespace {

using namespace models;

// Where the island's props reach into a layer of the air, thinned out to one point in each small square of the map.
Points PropsBetween(float low, float high, const Terrain& terrain, Flavour flavour) {
    std::map<std::pair<int, int>, Vec3> squares;
    const MeshPtr props = Landscaper(terrain, flavour).Furnish();
    for (const Vertex& vertex : props->vertices) {
        const Vec3 at = vertex.position;
        if (at.y > low && at.y < high) squares.try_emplace({at.x * 2, at.z * 2}, at);
    }
    Points points;
    for (const auto& [square, point] : squares) points.push_back(point);
    return points;
}

TEST(Scenery, NoGuestWalksThroughAProp) {
    for (const Terrain& terrain : Terrains()) {
        for (const Flavour flavour : {Flavour::Plain, Flavour::Candy}) {
            for (const Vec3 point : PropsBetween(0.15, 1.1, terrain, flavour)) {
                // Managers and staff are given more room than they take up.
                const bool isByFigure = std::ranges::any_of(park::FigureSpots(), [&](Vec3 figure) {
                    const float distance = glm::distance(OnMap(figure), OnMap(point));
                    return distance > 0.5f && distance < 1.2f;
                });
                EXPECT_TRUE(isByFigure || park::RoomAt(point) > -0.1f) << "at " << point.x << ", " << point.z;
            }
        }
    }
}

TEST(Scenery, NoBoatRunsAgroundOrIntoAnything) {
    for (const Terrain& terrain : Terrains()) {
        Points obstacles = PropsBetween(park::kWaterLevel - 0.01f, -0.05, terrain, Flavour::Plain);
        for (const Coast& coast : terrain.coasts) {
            for (const CoastPoint& point : coast) obstacles.push_back(AtHeight(point.Waterline()));
        }
        for (const Vec3 point : obstacles) {
            for (const park::Trail& route : park::BoatRoutes()) {
                EXPECT_GT(route.DistanceTo(point), park::kBoatWidth / 2) << "at " << point.x << ", " << point.z;
            }
        }
    }
}

TEST(Scenery, LandmarksStandWhollyOnLandOrFloatClearOfIt) {
    for (const Terrain& terrain : Terrains()) {
        for (const auto& [prop, offset, yaw, scale] : LandmarksOf(terrain.island.theme, Flavour::Plain)) {
            const Vec2 centre = OnMap(terrain.island.centre) + offset;
            const bool isAshore = terrain.Inland(centre) > 0;
            const bool isMisplaced = std::ranges::any_of(prop.Built().vertices, [&](const Vertex& vertex) {
                const Vec2 foot = centre + OnMap(AngleAxis(yaw, kUp) * vertex.position * scale);
                return vertex.position.y < 0.1f && (terrain.Inland(foot) > 0) != isAshore;
            });
            EXPECT_FALSE(isMisplaced) << terrain.island.name << " at " << offset.x << ", " << offset.y;
        }
    }
}

TEST(Scenery, OnlyTheChosenIslandSkinIsBuilt) {
    Player player =
        Player::From("tutorial-done", {.editSave = [](PlayerData& save) { save.currentIslandSkin = "WD0001"; }});

    const Object& skins = *Stage::Root().FindChild("IslandSkins");
    EXPECT_EQ(skins.FindChild("WD0000")->ChildCount(), 0u);
    EXPECT_NE(skins.FindChild("WD0001")->GetInChildren<MeshRenderer>(), nullptr);
    EXPECT_NE(player.Find<Water>().deep, Water().deep);
}

}  // namespace
}  // namespace velmora
