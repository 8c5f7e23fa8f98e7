/*
 * Checks the park's scenery in two ways. The first tests build props, landmarks and clouds
 * straight from the terrain and compare their vertices with walkways, boat routes and coasts,
 * needing only the loaded design. The later ones run a whole game to check which island skin is
 * built, and whether rides, managers and price tags can be reached by a tap once the camera has
 * turned to them.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "app/drive/Target.h"
#include "core/Data.h"
#include "core/design/Database.h"
#include "core/save/PlayerData.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Water.h"
#include "scenes/models/islands/Landscaper.h"
#include "scenes/park/Lanes.h"
#include "scenes/park/Layout.h"
#include "scenes/world/BuildingSites.h"
#include "support/Player.h"
#include "world/structures/StructuresData.h"

namespace velmora {
namespace {

using namespace models;

// Where the island's props reach into a layer of the air, thinned out to one point in each small square of the map.
Points PropsBetween(float low, float high, const Terrain& terrain, Flavour flavour) {
    // Coordinates are doubled and cut to whole numbers, so a square is half a unit wide: x = 3.7
    // falls in column 7. The first vertex in a square stands for the rest, which keeps the number
    // of checks down.
    std::map<std::pair<int, int>, Vec3> squares;
    const MeshPtr props = Landscaper(terrain, flavour).Furnish();
    for (const Vertex& vertex : props->Unpacked().vertices) {
        const Vec3 at = vertex.position;
        if (at.y > low && at.y < high) squares.try_emplace({at.x * 2, at.z * 2}, at);
    }
    Points points;
    for (const auto& [square, point] : squares) points.push_back(point);
    return points;
}

TEST(Scenery, NoGuestWalksThroughAProp) {
    LoadData();  // the lots are given out by the design
    for (const Terrain& terrain : Terrains()) {
        for (const Flavour flavour : {Flavour::Plain, Flavour::Candy}) {
            // Only what lies between these heights can be in the way of someone walking. Lower
            // things are stepped over and higher ones passed beneath.
            for (const Vec3 point : PropsBetween(0.15, 1.1, terrain, flavour)) {
                // Managers and staff are given more room than they take up.
                const bool isByFigure = std::ranges::any_of(park::FigureSpots(), [&](Vec3 figure) {
                    // A prop in the ring from 0.5 to 1.2 around a figure is let off. Any nearer it
                    // would touch the figure itself, so the usual check applies.
                    const float distance = glm::distance(OnMap(figure), OnMap(point));
                    return distance > 0.5f && distance < 1.2f;
                });
                // An overlap of up to 0.1 with the walking space is accepted.
                EXPECT_TRUE(isByFigure || park::RoomAt(point) > -0.1f) << "at " << point.x << ", " << point.z;
            }
        }
    }
}

TEST(Scenery, NoBoatRunsAgroundOrIntoAnything) {
    LoadData();  // the lots are given out by the design
    for (const Terrain& terrain : Terrains()) {
        // Takes the props that reach the thin layer from about the water's surface up to just
        // below ground level, which is where a hull would meet them.
        Points obstacles = PropsBetween(park::kWaterLevel - 0.01f, -0.05, terrain, Flavour::Plain);
        for (const Coast& coast : terrain.coasts) {
            // The shoreline counts as an obstacle like any prop, so one distance check covers both
            // running aground and hitting something.
            for (const CoastPoint& point : coast) obstacles.push_back(AtHeight(point.Waterline()));
        }
        for (const Vec3 point : obstacles) {
            for (const park::Trail& route : park::BoatRoutes()) {
                // The distance is measured from the line that the middle of the boat follows, so
                // half its width must be free on either side.
                EXPECT_GT(route.DistanceTo(point), park::kBoatWidth / 2) << "at " << point.x << ", " << point.z;
            }
        }
    }
}

TEST(Scenery, LandmarksStandWhollyOnLandOrFloatClearOfIt) {
    LoadData();  // the lots are given out by the design
    for (const Terrain& terrain : Terrains()) {
        for (const auto& [prop, offset, yaw, scale] : LandmarksOf(terrain.island.theme, Flavour::Plain)) {
            const Vec2 centre = OnMap(terrain.island.centre) + offset;
            // The centre decides whether a landmark belongs on land or in the water, and every
            // part of its foot must then be on the same side of the shore.
            const bool isAshore = terrain.Inland(centre) > 0;
            const bool isMisplaced = std::ranges::any_of(prop.Built().Unpacked().vertices, [&](const Vertex& vertex) {
                // The vertex is scaled and turned about the prop's own origin before it is moved
                // to its place on the map.
                const Vec2 foot = centre + OnMap(AngleAxis(yaw, kUp) * vertex.position * scale);
                // Only the lowest part of the model is held to the rule, so a roof or a branch may
                // reach out over the shore.
                return vertex.position.y < 0.1f && (terrain.Inland(foot) > 0) != isAshore;
            });
            EXPECT_FALSE(isMisplaced) << terrain.island.name << " at " << offset.x << ", " << offset.y;
        }
    }
}

TEST(Scenery, ALockedLotsCloudHidesAllOfItsBuildingSite) {
    // The square of an ordinary ride, an oblong and a small square, as a cloud made to fit one
    // shape could leave the corners of another bare.
    for (const Vec2 halfSize : {Vec2{park::kRideRadius}, Vec2{7, 5.5f}, Vec2{3.4f}}) {
        const MeshPtr cloud = park::Mist(halfSize);
        const MeshPtr lot = park::LotSite(halfSize);
        const std::vector<Vertex> puffs = cloud->Unpacked().vertices;
        for (const Vertex& site : lot->Unpacked().vertices) {
            // The cloud's underside lies low: what stands higher must have cloud above it.
            if (site.position.y < 1.5f) continue;
            const bool isCovered = std::ranges::any_of(puffs, [&](const Vertex& puff) {
                // A point is covered when some vertex of the cloud is higher and less than one
                // unit away on the map.
                return glm::distance(OnMap(puff.position), OnMap(site.position)) < 1 &&
                       puff.position.y > site.position.y;
            });
            EXPECT_TRUE(isCovered) << halfSize.x << " at " << site.position.x << ", " << site.position.y << ", "
                                   << site.position.z;
        }
    }
}

TEST(Scenery, OnlyTheChosenIslandSkinIsBuilt) {
    Player player =
        Player::From("tutorial-done", {.editSave = [](PlayerData& save) { save.currentIslandSkin = "WD0001"; }});

    const Object& skins = *Stage::Root().FindChild("IslandSkins");
    // The skin that was not chosen keeps its empty parent object, so finding it is no fault as
    // long as nothing hangs from it.
    EXPECT_EQ(skins.FindChild("WD0000")->ChildCount(), 0u);
    EXPECT_NE(skins.FindChild("WD0001")->GetInChildren<MeshRenderer>(), nullptr);
    // Compared with a newly made Water, to show that the chosen skin has changed the colour from
    // its default.
    EXPECT_NE(player.Find<Water>().deep, Water().deep);
}

// The lie of the land is let go once the first look is built, so a look put on later has to survey it again.
TEST(Scenery, ALookPutOnAfterLoadingIsFurnishedAsIfItHadBeenThereFromTheStart) {
    Player player =
        Player::From("tutorial-done", {.editSave = [](PlayerData& save) { save.currentIslandSkin = "WD0001"; }});
    player.Tap("btnSkin");
    player.Tap("islandSkinsSelector");
    player.Tap("cardWD0000/useButton");
    ASSERT_EQ(Saved().currentIslandSkin, "WD0000");

    std::vector<size_t> shown;
    for (const MeshRenderer* piece :
         Stage::Root().FindChild("IslandSkins")->FindChild("WD0000")->GetAllInChildren<MeshRenderer>()) {
        // Collects the size of each island's props in the order they were built, which must match
        // the order of Terrains() for the lists to agree.
        if (piece->GetObject().name == "props") shown.push_back(piece->mesh->Unpacked().vertices.size());
    }
    // One mesh of props for each island. A missing one is reported here, before the sizes are
    // compared.
    ASSERT_EQ(shown.size(), park::Islands().size());
    std::vector<size_t> fresh;
    for (const Terrain& terrain : Terrains())
        fresh.push_back(Landscaper(terrain, Flavour::Plain).Furnish()->Unpacked().vertices.size());
    // Vertex counts stand in for comparing whole meshes. Props surveyed on the wrong ground would
    // be placed differently and so very likely differ in number.
    EXPECT_EQ(shown, fresh);
}

TEST(Scenery, EveryRideAndItsManagerCanBeTappedOnceTheCameraShowsThem) {
    // Levels are raised to at least 1 and never lowered, and the restart is needed for the park to
    // be put up again from the changed save.
    Player player = Player::From("full-park");
    // A ride that is newer than the fixture stands there unbuilt: built, it is tried as well.
    for (auto& entry : Saved().inventorySaveStructures.data) entry.lv = std::max(entry.lv, 1);
    player.Restart();
    for (const auto& structure : Design().data.structuresDatas) {
        const std::string& uid = structure->uniqueID;
        // Structures without a tap area in the scene are passed over.
        if (!target::Find(uid + "/tapArea")) continue;
        SCOPED_TRACE(uid);
        for (const std::string part : {"/tapArea", "/ManagerActor"}) {
            // Rides that are free or run on ads are tried without a manager.
            if (part == "/ManagerActor" && (structure->isAd || structure->IsFree())) continue;
            player.Reveal(uid + part);
            EXPECT_TRUE(player.CanTap(uid + part)) << part;
        }
    }
}

// Building each as its tag appears brings out the next.
std::set<std::string> BuyEveryTagInTurn(Player& player) {
    std::set<std::string> bought;
    // Goes over the whole design again and again until a round builds nothing new, because one
    // purchase can bring out a tag that was passed over earlier in the same round. Each round that
    // leads to another adds at least one id to the set, so it must end.
    for (bool isAnyNew = true; isAnyNew;) {
        isAnyNew = false;
        for (const auto& structure : Design().data.structuresDatas) {
            const std::string tag = structure->uniqueID + "/PurchaseMe";
            const Object* found = target::Find(tag);
            if (!found || !found->IsActive() || bought.contains(structure->uniqueID)) continue;
            player.Reveal(tag);
            const target::Aim aim = target::AimAt(*found);
            // A hidden tag is not marked as bought, so a later round can try it again.
            if (aim.sight == target::Sight::Hidden) continue;
            // Marked before the check that it can be touched. A covered tag is therefore reported
            // once, with the name of what covers it, and not tried again in every round.
            bought.insert(structure->uniqueID);
            EXPECT_EQ(aim.sight, target::Sight::Touchable) << tag << " under " << (aim.cover ? aim.cover->Path() : "");
            if (aim.sight != target::Sight::Touchable) continue;
            player.Tap(tag);
            player.Step(3s);
            // Building may bring up a notice or a request to rate the game.
            for (int press = 0; press < 3 && !player.Drive().Windows().empty(); ++press) {
                player.Back();
                player.Step(0.5s);
            }
            isAnyNew = true;
        }
    }
    return bought;
}

TEST(Scenery, EveryPriceTagCanBeTappedOnceTheCameraShowsIt) {
    const std::set<std::string> firstThree{"PR00", "PR01", "PR02", "PR04", "ST00", "ST01", "ST02",
                                           "ST03", "ST04", "ST05", "ST06", "ST07", "ST08", "ST09",
                                           "ST10", "ST16", "ST17", "ST18", "ST19"};
    // The first three islands from nothing, then the last one with the others built.
    const std::pair<std::set<std::string>, std::set<std::string>> rounds[] = {
        {{"PR00", "ST00"},
         {"PR01", "PR04", "ST01", "ST02", "ST03", "ST04", "ST05", "ST06", "ST07", "ST08", "ST09", "ST10"}},
        {firstThree, {"PR05", "ST11", "ST12", "ST13", "ST14", "ST15"}},
    };
    // In each round the structures in the first set keep their levels and the rest go back to 0,
    // so their tags have to appear and be bought. The second set names those that must be reached.
    for (const auto& [kept, wanted] : rounds) {
        Player player = Player::From("full-park", {.editSave = [&](PlayerData& save) {
                                         for (auto& built : save.inventorySaveStructures.data) {
                                             if (!kept.contains(built.uniqueID)) built.lv = 0;
                                         }
                                         // Enough money that no price holds up the round.
                                         save.softCurrency.Clone(SuperBigFloat(1, 30));
                                     }});
        player.Step(2s);
        const std::set<std::string> bought = BuyEveryTagInTurn(player);
        // Both are sorted sets, as this comparison requires. Anything bought beyond the wanted
        // ones is allowed.
        EXPECT_TRUE(std::ranges::includes(bought, wanted)) << testing::PrintToString(bought);
    }
}

}  // namespace
}  // namespace velmora
