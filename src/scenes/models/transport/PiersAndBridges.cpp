/*
 * Builds the piers and bridges in the styles of two tables and registers each style as a skin.
 * Pier and Bridge both lay a Deck along +z and stand pairs of Piles beside it; a pier is flat and
 * of fixed length, while a bridge arches and takes its length from the island layout. Register
 * puts the building off until a skin is first asked for, then reuses the mesh for later models of
 * that skin.
 */
#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

#include "platform/render/MeshRenderer.h"
#include "scenes/models/RideModel.h"
#include "scenes/models/Transport.h"
#include "scenes/models/islands/Catalogue.h"
#include "scenes/models/islands/Prop.h"
#include "scenes/park/Layout.h"

namespace velmora {
namespace {

using namespace models;

constexpr float kSeaBed = park::kWaterLevel - 0.1f;
constexpr float kAbovePaving = 0.04;  // a deck begins on the land
constexpr float kRailHeight = 0.6;

// For a bridge, skinUid has to start with the uid of a bridge in the island layout, which is how
// LengthOf finds its ends.
struct Joinery {
    const char* skinUid;
    Color planks, frame, rail;
    Prop ornament;  // stands on the big piles
    float ornamentScale = 1;
};

constexpr Joinery kPiers[] = {
    {"PR0000", Rgb(0xE3A862), kWhite, kBlue, {Pennant, kRed}, 0.8},
    {"PR0100", Rgb(0xC58A50), kCocoa, kBiscuit, {Fir, kLeaf}, 0.5},
    {"PR0200", kCream, kWhite, kPink, {FlowerBed, kPink}, 0.6},
    {"PR0300", kLilac, kViolet, kGold, {BalloonCart, kBlue}, 0.7},
    {"PR0400", kSand, kClay, kTeal, {Obelisk, kCream}, 0.6},
    {"PR0500", kSky, kNavy, kGold, {IceCrystals, kWater}, 1.1},
};

constexpr Joinery kBridges[] = {
    {"ST1800", Rgb(0xE3A862), kRed, kCream, {Lamp, kCocoa}, 0.8},
    {"ST1801", kRose, kCocoa, kWhite, {CandyCane, kRed}, 0.8},
    {"ST1900", kCream, kClay, kTeal, {Obelisk, kSandstone}, 0.7},
    {"ST1901", kLemon, kPink, kWhite, {LollipopTree, kViolet}, 0.65},
};

// A deck along +z that rises by `rise` in the middle, with a girder and a railing down each side.
void Deck(MeshBuilder& mesh, const Joinery& style, float length, float width, float rise) {
    const auto along = [&](float t, float x) { return Vec3{x, kAbovePaving + rise * std::sin(kPi * t), length * t}; };
    // Planks are about 0.5 long and each fills the middle nine tenths of its share: a deck of 10
    // gets 20 planks, the first from 0.025 to 0.475. The gaps show the darker bed beneath.
    const int planks = static_cast<int>(length / 0.5f);
    for (int i = 0; i < planks; ++i) {
        mesh.Ribbon({along((i + 0.05f) / planks, 0), along((i + 0.95f) / planks, 0)}, width,
                    style.planks.Darker(0.04f * (i * 2 % 3)));
    }

    // One bay for every two planks, with a post at both ends of each: 20 planks make 10 bays and
    // 11 posts. The deck must be at least 1 long, or there would be no bay to divide by.
    const int bays = planks / 2;
    Points middle, edge;
    for (int i = 0; i <= bays; ++i) {
        middle.push_back(along(static_cast<float>(i) / bays, 0));
        edge.push_back(along(static_cast<float>(i) / bays, width / 2));
    }
    mesh.Sweep(middle, {{-width / 2, -0.25}, {-width / 2, -0.02}, {width / 2, -0.02}, {width / 2, -0.25}},
               style.planks.Darker(0.35));
    mesh.MirrorX([&] {
        mesh.Sweep(edge, {{-0.1, -0.4}, {-0.1, 0.08}, {0.12, 0.08}, {0.12, -0.4}}, style.frame);
        // The rail follows the same points as the posts, lifted by the posts' height, so it meets
        // their heads along an arched deck too.
        mesh.Up(kRailHeight).Tube(edge, 0.09, style.rail, 4);
        for (const Vec3 foot : edge) Post(mesh.At(foot), 0.09, kRailHeight, style.frame, 3);
    });
}

// top gives the pile's head, and MirrorX adds its twin at -x. The pile starts at the sea bed,
// below the surface, so its foot stays hidden.
void Piles(MeshBuilder& mesh, const Joinery& style, Vec3 top, const Prop& ornament, float scale) {
    mesh.MirrorX([&] {
        mesh.At(top.x, kSeaBed, top.z).Cylinder(0.42, top.y - kSeaBed, Topped(style.frame, style.rail), 6);
        mesh.At(top.x, park::kWaterLevel + 0.02f, top.z).Ring(0.4, 0.62, Glow(kWhite), 6);
        mesh.At(top).Scaled(scale).Add(ornament.Built());
    });
}

MeshPtr Pier(const Joinery& style) {
    constexpr float kSide = park::kPierWidth / 2 + 0.3f;
    MeshBuilder mesh;
    Deck(mesh, style, park::kPierLength, park::kPierWidth, 0);
    Piles(mesh, style, {kSide, 0.3, 2.4}, style.ornament, style.ornamentScale);
    Piles(mesh, style, {kSide, 0.3, park::kPierLength - 0.45f}, {Lamp, kNavy}, 0.75);
    mesh.MirrorX([&] { mesh.At(kSide - 0.1f, 0.25, 4.2).RotZ(80).Torus(0.3, 0.11, Stripes(kRed, kWhite), 8, 3); });
    return mesh.Build();
}

MeshPtr Bridge(const Joinery& style, float length) {
    MeshBuilder mesh;
    Deck(mesh, style, length, park::kBridgeWidth, park::kBridgeRise);
    std::optional<Vec3> last;
    // The pairs are evenly spaced about the middle, and their heads follow the deck's curve at 0.8
    // above it. The first pair has none before it, so three lengths of bunting hang on each side.
    for (const float t : {0.08f, 0.36f, 0.64f, 0.92f}) {
        const Vec3 top{park::kBridgeWidth / 2 + 0.3f, park::kBridgeRise * std::sin(kPi * t) + 0.8f, length * t};
        Piles(mesh, style, top, style.ornament, style.ornamentScale);
        if (last) mesh.MirrorX([&] { Bunting(mesh.Up(1.3), *last, top); });
        last = top;
    }
    return mesh.Build();
}

void Register(const char* skinUid, std::function<MeshPtr()> build) {
    // The lambda is mutable because it keeps the mesh between calls; each call still makes a model
    // of its own.
    RegisterSkin(skinUid, [build = std::move(build), mesh = MeshPtr()]() mutable {
        if (!mesh) mesh = build();
        RideModel model("deck");
        AddScenery(model.Root(), "mesh", mesh);
        return model.Finish();
    });
}

// The islands are laid out from the design data, which is still being read as the game starts: a bridge asks how far
// it reaches when it is first built.
float LengthOf(const Joinery& bridge) {
    for (const park::IslandLayout& island : park::Islands()) {
        if (island.bridge && std::string_view(bridge.skinUid).starts_with(island.bridge->uid))
            return glm::distance(island.bridge->from, island.bridge->to);
    }
    throw std::logic_error(fmt::format("No island has the bridge {}", bridge.skinUid));
}

}  // namespace

void RegisterPiersAndBridges() {
    // Capturing a style by reference works because the tables last as long as the program.
    for (const Joinery& style : kPiers) Register(style.skinUid, [&style] { return Pier(style); });
    for (const Joinery& style : kBridges) Register(style.skinUid, [&style] { return Bridge(style, LengthOf(style)); });
}

}  // namespace velmora
