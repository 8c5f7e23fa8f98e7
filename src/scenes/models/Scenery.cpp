/*
 * Sets up the sea, the weather and one inactive object per island skin, and registers a small
 * picture of each skin. Activating a skin's object makes its SkinScenery fetch the island meshes
 * for its flavour, which are built once and cached, and then tint the sea. The shorelines are
 * shared by all skins, so they are copied into the sea up front, while the terrains are at hand.
 */
#include "scenes/models/Scenery.h"

#include <map>

#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelPicture.h"
#include "platform/render/Water.h"
#include "scenes/models/islands/Catalogue.h"
#include "scenes/models/islands/Landscaper.h"
#include "scenes/models/islands/Paving.h"
#include "scenes/models/islands/Weather.h"

namespace velmora {
namespace {

using namespace models;

struct IslandSkin {
    const char* uid;
    Flavour flavour;
    Color deep, shallow;
};

constexpr IslandSkin kSkins[] = {{"WD0000", Flavour::Plain, Rgb(0x1BA9D6), Rgb(0x5FE3DA)},
                                 {"WD0001", Flavour::Candy, Rgb(0xF27DB8), Rgb(0xFFC2DE)}};

// Kept apart because the ground is drawn without casting a shadow, while the props are left as
// they are.
struct IslandMeshes {
    MeshPtr ground;
    MeshPtr props;
};

IslandMeshes Landscape(const Terrain& terrain, Flavour flavour) {
    const Theme theme = ThemeOf(terrain.island.theme, flavour);
    // From the top down, so that what is covered is not shaded first.
    MeshBuilder ground;
    AddPaving(ground, terrain, theme);
    AddGroundPatches(ground, terrain, theme);
    for (const Coast& coast : terrain.coasts) AddShores(ground, coast, theme);
    return {ground.Build(), Landscaper(terrain, flavour).Furnish()};
}

// Builds the islands of a flavour on the first request and keeps them for the rest of the program.
// The returned reference stays valid when another flavour is added, since a std::map does not move
// its elements.
const std::vector<IslandMeshes>& MeshesOf(Flavour flavour) {
    static std::map<Flavour, std::vector<IslandMeshes>> built;
    std::vector<IslandMeshes>& islands = built[flavour];
    if (islands.empty()) {
        for (const Terrain& terrain : Terrains()) islands.push_back(Landscape(terrain, flavour));
        ForgetTerrains();  // another look, if ever shown, makes them again
    }
    return islands;
}

// One look of the whole park. It is built when it is first shown, and colours the sea for as long as it is.
class SkinScenery : public Component {
public:
    SkinScenery(const IslandSkin& skin, Water& sea) : skin(skin), sea(sea) {}

private:
    void Awake() override {
        for (const auto& [ground, props] : MeshesOf(skin.flavour)) {
            AddScenery(GetObject(), "ground", ground).Get<MeshRenderer>()->castsShadow = false;
            AddScenery(GetObject(), "props", props);
        }
    }

    // Runs at each switch to this look, not just the first, so the sea takes on the colours of the
    // look shown last.
    void OnEnable() override {
        sea->deep = skin.deep;
        sea->shallow = skin.shallow;
    }

    // A plain reference is enough, as the skins live in the constant kSkins table.
    const IslandSkin& skin;
    Ref<Water> sea;
};

// The Harbour in small.
ObjectPtr Diorama(const IslandSkin& skin) {
    const Theme theme = ThemeOf(park::IslandTheme::Harbour, skin.flavour);
    const std::vector<Landmark> landmarks = LandmarksOf(park::IslandTheme::Harbour, skin.flavour);
    MeshBuilder mesh;
    // The water's top lies at -1.3 + 0.4 = -0.9, the height of the beach ring below, so the two
    // meet.
    mesh.Up(-1.3).Cylinder(6.2, 0.4, Topped(skin.deep, skin.shallow), 24);
    mesh.Mound(
        Blob(Vec2(4.9), 1, 14),
        {{1.1, -0.9, theme.beach}, {0.3, -0.6, theme.cliff}, {0.1, -0.2, theme.darkPatch}, {0, 0, theme.ground}});
    // Indexes without checks: a Harbour theme needs at least two landmarks, two trees and one
    // feature in each flavour.
    mesh.At(-1.9, 0, 1).Add(landmarks[0].prop.Built()).At(1.5, 0, -0.6).Add(landmarks[1].prop.Built());
    mesh.At(1.4, 0, 2.6).Scaled(1.4).Add(theme.trees[0].Built()).At(-2.9, 0, -1.4).Add(theme.trees[1].Built());
    mesh.At(-0.8, 0, -2.5).Add(theme.features[0].Built());
    return Showing("diorama", mesh.Build());
}

}  // namespace

void AddParkScenery(Object& world) {
    auto& sea = world.AddChild("Sea", {0, park::kWaterLevel, 0}).Add<Water>();
    for (const Terrain& terrain : Terrains()) {
        for (const Coast& coast : terrain.coasts) {
            std::ranges::transform(coast, std::back_inserter(sea.shores.emplace_back()), &CoastPoint::Waterline);
        }
    }
    AddWeather(world.AddChild("Weather"));
    Object& looks = world.AddChild("IslandSkins");
    for (const IslandSkin& skin : kSkins) {
        Object& look = looks.AddChild(skin.uid);
        // Switched off before the component is added, so that its meshes wait until the look is
        // chosen.
        look.SetActive(false);
        look.Add<SkinScenery>(skin, sea);
    }
}

void RegisterIslandPictures() {
    for (const IslandSkin& skin : kSkins) {
        // The reference leads to the kSkins entry itself and not to the loop variable, so the
        // stored lambda may run long after this loop.
        RegisterModelSprite(fmt::format("model:{}", skin.uid), [&skin] { return Diorama(skin); }, {.yaw = -10});
    }
}

}  // namespace velmora
