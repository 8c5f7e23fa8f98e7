/*
 * Draws four boats and hands out objects that show them. Each boat function starts with a Hull,
 * whose bow points along +z, and then places its fittings by their height above kMainDeck. Built
 * turns such a function into a mesh, and BoatModel makes all four meshes on its first call and
 * shares them from then on.
 */
#include "scenes/models/Transport.h"
#include "scenes/models/islands/Catalogue.h"
#include "scenes/park/Layout.h"

// Every boat keeps its waist clear, since that is where guests step on and off.
namespace velmora {
namespace {

using namespace models;

// A boat's origin lies on the water, which is at kWaterLevel on the map, so this height brings the
// deck level with map height 0, where the land is.
constexpr float kMainDeck = -park::kWaterLevel;

void Hull(MeshBuilder& mesh, Color paint, Color trim, Color deck) {
    constexpr float kSide = park::kBoatWidth / 2, kEnd = park::kBoatLength / 2;
    // The bow, the stern and the widest points follow the park's boat size, but the points between
    // are fixed. A large change to kBoatLength or kBoatWidth means moving those too, the same on
    // both sides.
    const Outline plan{{0, kEnd},      {0.7, 2.4},      {1.15, 1.5},   {kSide, 0.3}, {kSide, -2}, {0.85, -kEnd},
                       {-0.85, -kEnd}, {-kSide, -2.0f}, {-kSide, 0.3}, {-1.15, 1.5}, {-0.7, 2.4}};
    // Each row is an offset from the plan, a height and a colour. The first lies below the
    // waterline, so the hull shows no gap there. The last three turn inward over a rim 0.1 high
    // and drop to the deck.
    mesh.Mound(plan, {{-0.35, -0.2, kWhite},
                      {-0.2, 0.25, paint},
                      {0, 0.85, trim},
                      {0, kMainDeck + 0.1f, trim},
                      {-0.15, kMainDeck + 0.1f, trim},
                      {-0.17, kMainDeck, deck}});
    mesh.MirrorX([&] {
        mesh.At(kSide - 0.05f, 0.6, -0.8).Row(3, {0, 0, 0.8}, [&] { mesh.RotZ(-100).Disc(0.15, Glow(kSky), 6); });
    });
}

void Wheelhouse(MeshBuilder& mesh, Vec2 size, Color roof) {
    mesh.Group([&] {
        mesh.Box({size.x, 0.45, size.y}, kWhite)
            .Up(0.45)
            .TaperedBox({size.x - 0.1f, 0.45, size.y - 0.1f}, size - 0.25f, kWater);
        mesh.Up(0.9).TaperedBox({size.x + 0.1f, 0.18, size.y + 0.1f}, size - 0.15f, roof);
    });
}

void Funnel(MeshBuilder& mesh, Color paint) {
    mesh.RotX(-8).Group([&] {
        Shell(mesh, {{0.34, 0}, {0.32, 0.4}, {0.31, 0.62}, {0.3, 0.8}}, Bands(paint, kWhite), 8);
        mesh.Up(0.8).Cylinder(0.32, 0.1, kInk, 8);
    });
}

void Awning(MeshBuilder& mesh, Color cloth) {
    mesh.At(0, kMainDeck, -1.85).Group([&] {
        mesh.MirrorX([&] { mesh.MirrorZ([&] { Post(mesh.At(0.9, 0, 0.65), 0.06, 1.2, kWhite, 3); }); });
        mesh.Row(2, {0, 0, 0.8}, [&] { mesh.Box({1.5, 0.3, 0.35}, kWood); });
        mesh.Up(1.2).Row(5, {0, 0, 0.34},
                         [&](int i) { mesh.TaperedBox({2.1, 0.28, 0.34}, {0.9, 0.34}, i % 2 ? kWhite : cloth); });
    });
}

// The wheelhouse ends at z = 1.45 - 0.55 = 0.9 and the awning's cloth at -1.85 + 0.85 = -1, which
// leaves the deck between them open.
void Ferry(MeshBuilder& mesh) {
    Hull(mesh, kRed, kWhite, kSand);
    Wheelhouse(mesh.At(0, kMainDeck, 1.45), {1.4, 1.1}, kBlue);
    Funnel(mesh.At(0, kMainDeck + 1, 1.35), kGold);
    Awning(mesh, kBlue);
    Flag(mesh.At(0, kMainDeck, 2.7).RotY(90), 1, kGold);
}

void Yacht(MeshBuilder& mesh) {
    Hull(mesh, kNavy, kGold, kCream);
    Wheelhouse(mesh.At(0, kMainDeck, -1.8), {2, 1.7}, kWhite);
    // A wheelhouse is 0.9 + 0.18 = 1.08 high, so at 1.05 the upper one sinks slightly into the
    // roof below and no gap shows.
    Wheelhouse(mesh.At(0, kMainDeck + 1.05f, -1.8).Scaled(0.8), {1.7, 1.4}, kGold);
    Star(mesh.At(0, kMainDeck + 2.35f, -1.8).RotY(45), 0.45);
    mesh.At(0, kMainDeck, 1.7).Cylinder(0.65, 0.15, Topped(kWhite, kWater), 8);
    Flag(mesh.At(0, kMainDeck, 2.7).RotY(90), 1.4, kRed);
    Bunting(mesh, {0, kMainDeck + 1.4f, 2.7}, {0, kMainDeck + 2, -1.3});
}

void PartyBoat(MeshBuilder& mesh) {
    Hull(mesh, kBlue, kLemon, kSky);
    Wheelhouse(mesh.At(0, kMainDeck, 1.45), {1.4, 1.1}, kViolet);
    mesh.At(0, kMainDeck + 1.1f, 1.45).Around(4, [&](int i) {
        Egg(mesh.At(0, 0.45 + i % 2 * 0.4, 0.36), {0.3, 0.36, 0.3}, Nth(kBrights, i));
    });
    // A screen with the sign of a video, leaning back so that it shows from above whichever way the boat heads.
    mesh.At(0, kMainDeck, -1.85).Group([&] {
        mesh.TaperedBox({2, 1.5, 1.8}, {1.4, 1.2}, Topped(kBlue, kLemon));
        mesh.Around(4, [&](int side) {
            // Halfway up, the tapered box reaches 0.85 to the sides and 0.75 to the front and
            // back, so each plate stands 0.01 proud of its face. Both slopes lean in 0.3 over a
            // height of 1.5, which is about 11 degrees.
            mesh.At(0, 0.75, side % 2 ? -0.86 : -0.76)
                .RotX(11)
                .Plate({{-0.3, -0.42}, {-0.3, 0.42}, {0.42, 0}}, 0.08, Glow(kWhite));
        });
        mesh.Up(1.85).Sphere(0.42, Glow(Checks(kWhite, kLilac)), 8);
    });
}

void RoyalBarge(MeshBuilder& mesh) {
    Hull(mesh, kPink, kGold, kRose);
    mesh.At(0, kMainDeck, -1.8).Scaled(1.05).Group([&] { Cupcake(mesh, kLilac); });
    // The neck's last point lies inside the head drawn below, which hides the joint.
    mesh.Tube({{0, 0.8, 2.3}, {0, 1.6, 2.6}, {0, 2.3, 2.25}, {0, 2.8, 2.35}}, 0.26, kWhite, 6);
    mesh.At(0, 2.9, 2.5).Group([&] {
        Egg(mesh, {0.32, 0.3, 0.42}, kWhite);
        mesh.At(0, 0, 0.3).RotX(95).Cone(0.16, 0.45, kOrange, 4).Up(0.22).Taper(0.14, 0.24, 0.28, Glow(kGold), 5);
        Eyes(mesh.At(0, 0.08, 0.2), 0.44, 0.09);
    });
    mesh.MirrorX([&] {
        Fin(mesh.At(1.15, kMainDeck, -1.9), {{0.9, 0}, {0.5, 0.7}, {-1.1, 1.2}, {-0.7, 0.6}, {-0.9, 0.4}, {-0.5, 0}},
            0.16, kWhite);
    });
}

MeshPtr Built(void (*draw)(MeshBuilder&)) {
    MeshBuilder mesh;
    draw(mesh);
    return mesh.Build();
}

}  // namespace

ObjectPtr BoatModel(BoatKind kind) {
    // The order must match the values of BoatKind, because the kind is used directly as the index.
    static const std::array fleet{Built(Ferry), Built(Yacht), Built(PartyBoat), Built(RoyalBarge)};
    return Showing("hull", fleet[static_cast<size_t>(kind)]);
}

}  // namespace velmora
