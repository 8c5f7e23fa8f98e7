/*
 * Draws the sweets that stand in for trees, houses and landmarks in the Candy flavour. Each
 * function adds its shapes at the placement pending on the builder, and its colour tints one
 * chosen part while the rest keeps fixed paints. Larger drawings reuse smaller ones, as the
 * gingerbread house does with gumdrops. Shell leaves its ends open, so profiles close at radius 0
 * or end where another shape hides them.
 */
#include "scenes/models/islands/Catalogue.h"

namespace velmora::models {

void LollipopTree(MeshBuilder& mesh, Color swirl) {
    Post(mesh, 0.09, 2, kWhite, 3);
    // The lathe makes a flat disc, and the 75 degree tilt stands it almost upright on its stick.
    Shell(mesh.Up(2.4).RotX(-75), {{0, -0.2}, {0.85, -0.1}, {0.85, 0.1}, {0.6, 0.16}, {0.38, 0.19}, {0, 0.2}},
          Bands(swirl, kWhite), 9);
}

void FlossTree(MeshBuilder& mesh, Color floss) {
    const Paint fluff = Gradient(floss, floss.Lighter(0.55));
    Shell(mesh, {{0.1, 0}, {0.18, 0.5}, {0.26, 1}, {0.34, 1.5}}, Bands(kWhite, kPink), 4);
    mesh.Up(2).Rock(1.05, fluff, 3).At(0.15, 2.85, 0).Rock(0.62, fluff, 5);
}

void CandyCane(MeshBuilder& mesh, Color stripe) {
    Points line;
    // Ends at 1.68, one step of 0.42 below the hook's first point at 2.1, so the stripes keep
    // nearly the same length into the bend.
    for (int i = 0; i < 5; ++i) line.emplace_back(0, 0.42 * i, 0);
    // Goes 20 degrees past the half circle, so the tip ends at about y = 1.96, curling in below
    // the hook's centre.
    for (int degrees = 0; degrees <= 200; degrees += 50) {
        line.push_back(Vec3{0.4, 2.1, 0} + AngleAxis(-degrees, kForward) * Vec3{-0.4, 0, 0});
    }
    mesh.Tube(line, 0.17, Bands(stripe, kWhite), 4);
}

void Gumdrops(MeshBuilder& mesh, Color jelly) {
    Shell(mesh, {{0.5, 0}, {0.4, 0.5}, {0.2, 0.72}, {0, 0.76}}, Gradient(jelly, jelly.Lighter(0.4)));
}

void Cupcake(MeshBuilder& mesh, Color icing) {
    Shell(mesh, {{0.68, 0}, {0.92, 0.8}}, Stripes(kBiscuit, kSand), 12);
    Shell(mesh, {{0.9, 0.75}, {1.02, 0.98}, {0.7, 1.22}, {0.68, 1.42}, {0.36, 1.6}, {0, 1.85}},
          Bands(icing, icing.Lighter(0.45)), 8);
    mesh.Up(1.95).Rock(0.24, kRed, 1);
}

void Doughnut(MeshBuilder& mesh, Color icing) {
    Shell(mesh, {{0.85, 0}, {1, 0.25}}, kBiscuit, 9);
    // Starts on the rim where the dough stops, then runs over the top and down into the hole.
    Shell(mesh, {{1, 0.25}, {0.82, 0.52}, {0.5, 0.52}, {0.3, 0.1}}, icing, 9);
    Sprinkles(mesh.Up(0.54).Scaled(0.7), 8, 0.92);
}

void SugarStrands(MeshBuilder& mesh, Color first) {
    mesh.Around(3, [&](int i) {
        // The squashed discs become strands, turned 0, 50 and 100 degrees. The first takes the
        // given colour and the others take bright ones.
        mesh.At(0, 0.02, 0.3).RotY(50 * i).Scaled(1, 1, 0.4).Disc(0.2, i ? Nth(kBrights, i) : first, 4);
    });
}

void GingerbreadHouse(MeshBuilder& mesh, Color icing) {
    Gable(mesh, {2.5, 1.6, 2.4}, kWood, icing.Lighter(0.45));
    mesh.Up(2.8).Row(4, {0, 0, 0.7}, [&](int i) { mesh.Scaled(0.5).Group([&] { Gumdrops(mesh, Nth(kBrights, i)); }); });
    mesh.MirrorZ([&] {
        // Half the depth of 2.4, so the door lies on the end wall. MirrorZ repeats this whole
        // front at the back.
        Pane(mesh.At(0, 0, -1.2), {0.7, 1.15}, kPink);
        mesh.At(0, 1.8, -1.23).RotX(-90).Disc(0.32, Stripes(kRed, kWhite), 8);
        mesh.MirrorX([&] {
            Window(mesh.At(0.76, 0.6, -1.2).Scaled(0.8), kGold);
            Shell(mesh.At(1.25, 0, -1.2), {{0.16, 0}, {0.16, 0.4}, {0.16, 0.8}, {0.16, 1.2}, {0.16, 1.6}},
                  Bands(kRed, kWhite), 4);
        });
    });
}

void IceCreamTower(MeshBuilder& mesh, Color scoop) {
    mesh.Cylinder(1.3, 0.3, kWhite, 10);
    Shell(mesh, {{0.45, 0.3}, {0.65, 1}, {0.85, 1.7}, {1.05, 2.4}, {1.25, 3.1}}, Checks(kBiscuit, kSand), 10);
    // Each scoop sinks into the one below: the first reaches 3.5 + 1.35 = 4.85, and the second
    // starts at 4.8 - 1.1 = 3.7.
    mesh.Up(3.5).Sphere(1.35, kMint, 9).Up(4.8).Sphere(1.1, scoop.Lighter(0.4), 9).Up(5.85).Sphere(0.8, kCream, 8);
    mesh.Up(6.8).Rock(0.32, kRed, 1).Rod({0.3, 5.9, 0}, {1.1, 7, 0}, 0.12, kCocoa, 4);
}

void LayerCake(MeshBuilder& mesh, Color icing) {
    mesh.Cylinder(3, 0.15, kWhite, 14);
    for (int tier = 0; tier < 3; ++tier) {
        // The tiers have radii of 2.7, 1.9 and 1.1 and start at 0.15, 1.35 and 2.55, so each
        // stands on the icing of the last. Their berries number 10, 7 and 4.
        const float radius = 2.7 - 0.8 * tier;
        mesh.Up(0.15 + 1.2 * tier).Group([&] {
            Shell(mesh, {{radius, 0}, {radius, 0.35}, {radius, 0.55}, {radius, 0.9}}, Bands(kCocoa, kCream), 14);
            Shell(mesh, {{radius + 0.1, 0.85}, {radius, 1.2}, {0, 1.2}}, tier % 2 ? kCream : icing.Mixed(kRose, 0.6),
                  14);
            mesh.Around(10 - 3 * tier, [&] { Shell(mesh.At(0, 1.2, radius - 0.38), {{0.26, 0}, {0, 0.5}}, kRed, 5); });
        });
    }
    // The cake's top is at 3.75, so the candle is sunk by 0.05 to leave no gap.
    Post(mesh.Up(3.7), 0.13, 1, kWater);
    Gem(mesh.Up(4.95).Scaled(1, 1.7, 1), 0.18, Glow(kGold));
}

}  // namespace velmora::models
