/*
 * Builds snow and ice scenery by adding coloured solids to the caller's MeshBuilder. Some props
 * double as parts of others: the rink and the iceberg are peopled with the same penguin, and the
 * iceberg stands on a stretched floe. A placement covers the shape that follows it, so a part made
 * of several shapes is wrapped in a Group to be moved, turned or scaled as one. Fronts look toward
 * negative z, and a turn of -90 degrees about x points an upright shape that way, as with beaks
 * and noses.
 */
#include "scenes/models/islands/Catalogue.h"

namespace velmora::models {
namespace {

void Penguin(MeshBuilder& mesh, Color coat) {
    mesh.Group([&] {
        Shell(mesh, {{0.22, 0}, {0.3, 0.3}, {0.2, 0.72}, {0, 0.86}}, coat, 5);
        Gem(mesh.At(0, 0.34, -0.17).Scaled(1, 1.5, 0.8), 0.24, Glow(kSnow));
        Shell(mesh.At(0, 0.66, -0.16).RotX(-90), {{0.09, 0}, {0, 0.22}}, kOrange, 3);
    });
}

}  // namespace

void SnowyFir(MeshBuilder& mesh, Color needles) {
    Post(mesh, 0.18, 0.7, kCocoa, 3);
    for (int tier = 0; tier < 3; ++tier) {
        const float radius = 1.1 - 0.26 * tier;
        // Tiers start 0.8 apart but are 1.35 tall, so the upper one covers the top 0.55 of the one
        // below. The turn keeps their facets from lining up.
        Shell(mesh.Up(0.5 + 0.8 * tier).RotY(25 * tier), {{radius, 0}, {radius * 0.68, 0.42}, {0, 1.35}},
              Bands(needles, kSnow));
    }
}

void FestiveFir(MeshBuilder& mesh, Color needles) {
    mesh.Scaled(0.9).Group([&] { Fir(mesh, needles); });
    // 97 degrees is a little over a quarter turn, so the baubles wind upwards without stacking in
    // columns. They close in on the trunk as the tree narrows: the first hangs 0.92 out at height
    // 0.68, the last 0.348 out at 2.44.
    for (int i = 0; i < 12; ++i)
        Gem(mesh.At(Polar(i * 97, 0.92 - 0.052 * i, 0.68 + 0.16 * i)), 0.14, Glow(Nth(kBrights, i)));
    Star(mesh.Up(3.4), 0.34);
}

void Igloo(MeshBuilder& mesh, Color flag) {
    const Paint blocks = Checks(kSnow, kSky);
    // The tunnel runs from z -1.8 back to -0.8, well inside the dome's radius of 1.45. The dark
    // disc below sits 0.02 in front of its outer end and passes for the opening.
    mesh.Dome(1.45, blocks, 16).At(0, 0.1, -1.8).RotX(90).Cylinder(0.68, 1, Stripes(kSnow, kSky), 10);
    mesh.At(0, 0.1, -1.82).RotX(-90).Disc(0.48, kNavy, 10);
    Flag(mesh.Up(1.4), 0.9, flag);
}

void Snowman(MeshBuilder& mesh, Color scarf) {
    mesh.Up(0.45).Sphere(0.6, kSnow, 7).Up(1.28).Sphere(0.42, kSnow, 7);
    Shell(mesh, {{0.48, 0.88}, {0.34, 1.08}}, scarf);
    // Brim and crown need the same tilt, or the hat comes apart.
    mesh.Up(1.58).RotX(10).Cylinder(0.38, 0.05, kInk, 6).Up(1.6).RotX(10).Cylinder(0.25, 0.36, kInk, 6);
    Shell(mesh.At(0, 1.27, -0.34).RotX(-90), {{0.09, 0}, {0, 0.42}}, kOrange, 3);
    mesh.MirrorX([&] {
        Gem(mesh.At(0.15, 1.42, -0.35), 0.065, kInk, 3);
        Shell(mesh.At(0.45, 0.7, 0).RotZ(-55), {{0.06, 0}, {0.02, 0.6}}, kCocoa, 3);
    });
}

void IceCastle(MeshBuilder& mesh, Color spires) {
    const Paint ice = Gradient(kIce, kSnow);
    const auto tower = [&](float radius, float height) {
        Shell(mesh, {{radius, 0}, {radius * 0.9, height}}, ice);
        Shell(mesh, {{radius * 1.25, height}, {radius * 0.45, height + radius * 1.2}, {0, height + radius * 3}},
              spires);
        Pane(mesh.At(0, height - 0.9, -radius * 0.82), {0.24, 0.5}, Glow(kGold));
    };
    mesh.Box({3, 1.7, 3}, ice);
    mesh.Around(4, [&] { mesh.At(0, 1.7, -1.38).Row(3, {0.65, 0, 0}, [&] { mesh.Box({0.36, 0.3, 0.24}, kSnow); }); });
    // Mirroring and a row reach the four corners without turning the towers, so their windows all
    // stay on the front; quarter turns would point them four ways.
    mesh.MirrorX([&] { mesh.Row(2, {0, 0, 3}, [&] { mesh.At(1.5, 0, 0).Group([&] { tower(0.58, 2.5); }); }); });
    tower(0.85, 3.9);
    mesh.At(0, 0, -1.5).Plate({{-0.45, 0}, {-0.45, 0.8}, {0, 1.3}, {0.45, 0.8}, {0.45, 0}}, 0.08, kNavy);
    // The middle roof peaks at 3.9 + 3 * 0.85 = 6.45, so a pole from 6.3 is rooted in it.
    Flag(mesh.Up(6.3), 0.8, kPink);
}

void IceCrystals(MeshBuilder& mesh, Color ice) {
    mesh.Around(3, [&](int i) {
        // The crystals lean 8, 21 and 34 degrees outwards and shrink to 1, 0.78 and 0.56 of full
        // size, so the tallest is also the most upright.
        Shell(mesh.At(0, -0.1, 0.12).RotX(8 + 13 * i).Scaled(1 - 0.22 * i), {{0.2, 0}, {0.3, 1}, {0, 1.45}},
              Gradient(ice, ice.Lighter(0.65)), 4);
    });
}

void Mountain(MeshBuilder& mesh, Color rock) {
    const auto peak = [&](Vec3 at, float size) {
        mesh.At(at).Scaled(size).Group([&] {
            std::vector<Points> rings(3);
            // Even points are ridges, standing farther out at the foot, and odd ones the gullies
            // between them. The middle ring zigzags between heights 1.02 and 0.7, which makes the
            // snow line ragged. The summit is one point repeated ten times, so that the three
            // rings have equally many points to join.
            for (int i = 0; i < 10; ++i) {
                rings[0].push_back(Polar(36 * i, i % 2 ? 0.85 : 1));
                rings[1].push_back(i % 2 ? Polar(36 * i, 0.52, 0.7) : Polar(36 * i, 0.45, 1.02));
                rings[2].emplace_back(0.05, 1.75, 0);
            }
            mesh.Loft(rings, Bands(rock, kSnow));
        });
    };
    peak({-0.4, 0, 0.4}, 3);
    peak({1.6, 0, -0.8}, 1.8);
}

void Rink(MeshBuilder& mesh, Color rail) {
    mesh.Scaled(1, 1, 0.85).Group([&] {
        mesh.Up(0.04)
            .Disc(2.6, kIce, 16)
            .Up(0.06)
            .Ring(1.3, 1.4, kSnow, 12)
            .At(0.5, 0.07, 0.3)
            .Ring(0.8, 0.88, kSnow, 10);
        Shell(mesh, {{2.75, 0}, {2.72, 0.3}, {2.55, 0.3}, {2.52, 0}}, Stripes(rail, kWhite), 16);
    });
    // Placed outside the group above, or the skaters would be squashed along with the ice.
    mesh.Around(3, [&](int i) { Penguin(mesh.At(0, 0.06, 0.8 + 0.3 * i).RotY(-120 * i + 20).RotZ(10), kInk); });
}

void Penguins(MeshBuilder& mesh, Color coats) {
    Penguin(mesh.At(-0.25, -0.05, 0.1), coats);
    Penguin(mesh.At(0.3, -0.05, -0.15).RotY(25).Scaled(0.7), kSlate);
}

void Presents(MeshBuilder& mesh, Color paper) {
    // Around gives the second ribbon half a turn and RotY takes back a quarter, so the two cross.
    // They are slightly larger than the box, or they would vanish inside it.
    mesh.Box({0.6, 0.5, 0.6}, paper).Around(2, [&](int i) { mesh.RotY(-90 * i).Box({0.14, 0.53, 0.64}, kLemon); });
    mesh.At(0.5, 0, -0.2).RotY(30).Box({0.34, 0.3, 0.34}, kTeal);
}

void Floe(MeshBuilder& mesh, Color ice) {
    mesh.Up(-0.1).Extrude(Blob({1.1, 0.85}, 3, 6), 0.32, Topped(ice, kSnow));
}

void Iceberg(MeshBuilder& mesh, Color ice) {
    mesh.Scaled(2.4, 1, 2.6).Group([&] { Floe(mesh, ice); });
    mesh.At(0.3, 0.6, 0.4)
        .Scaled(1, 1.6, 1)
        .Rock(1.3, Gradient(ice, kSnow), 6)
        .At(-0.9, 0.4, 0.2)
        .Rock(0.85, Gradient(ice, kSnow), 2);
    // The floe reaches from -0.1 to 0.22 and is stretched only sideways, so 0.22 is still its
    // surface.
    Penguin(mesh.At(0.2, 0.22, -1.2), kInk);
}

}  // namespace velmora::models
