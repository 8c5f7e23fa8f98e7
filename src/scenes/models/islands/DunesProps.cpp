/*
 * Builds desert scenery from simple solids, adding them to the caller's MeshBuilder in the colour
 * handed in. A prop is modelled standing at height zero around the vertical axis, and where it has
 * a front, that looks toward negative z. Up and At apply to the shape that follows and are
 * measured from the prop's foot, so the height given to an upper part is the sum of what lies
 * below it. Shell profiles are pairs of radius and height, from the bottom up.
 */
#include "scenes/models/islands/Catalogue.h"

namespace velmora::models {
namespace {

constexpr Color kCactus = Rgb(0x46B06A);

void Doorway(MeshBuilder& mesh, Color color) {
    mesh.Plate({{-0.32, 0}, {-0.32, 0.7}, {0, 1.1}, {0.32, 0.7}, {0.32, 0}}, 0.08, color);
}

}  // namespace

// A course tapers by 0.62 and the next starts 0.26 narrower than that, which leaves a ledge of
// 0.13 all round. The first goes from 6.4 to 5.78 and the second starts at 5.52; the sixth ends
// 1.38 wide at height 3.72, just enough to carry the 1.25 wide cap.
void Pyramid(MeshBuilder& mesh, Color stone) {
    constexpr int kCourses = 6;
    for (int i = 0; i < kCourses; ++i) {
        const float width = 6.4 - 0.88 * i;
        mesh.Up(0.62 * i).TaperedBox({width, 0.62, width}, Vec2(width - 0.62),
                                     Topped(stone.Lighter(0.14 * (i % 2)), stone.Lighter(0.45)));
    }
    mesh.Up(0.62 * kCourses).TaperedBox({1.25, 1, 1.25}, {0, 0}, Glow(Stripes(kGold, kLemon)));
    mesh.At(0, 0, -2.75).TaperedBox({1.6, 1.5, 1.2}, {1.3, 1.1}, Topped(kCream, kTeal));
    Doorway(mesh.At(0, 0, -3.34), kCocoa);
}

void Obelisk(MeshBuilder& mesh, Color stone) {
    mesh.Box({1.2, 0.25, 1.2}, kCream).Up(0.25).Box({0.85, 0.3, 0.85}, kTeal);
    // 0.55 + 1.9 = 2.45, so the cap starts where the shaft ends, and at the same width of 0.42.
    mesh.Up(0.55)
        .TaperedBox({0.62, 1.9, 0.62}, {0.42, 0.42}, stone)
        .Up(2.45)
        .TaperedBox({0.42, 0.4, 0.42}, {0, 0}, Glow(kGold));
}

void DomedHouse(MeshBuilder& mesh, Color dome) {
    mesh.Box({2.5, 1.7, 2.3}, kCream).Up(1.7).Box({2.7, 0.18, 2.5}, Topped(kClay, kSand));
    Shell(mesh.Up(1.88), {{0.75, 0}, {1, 0.45}, {0.8, 0.95}, {0.2, 1.4}, {0, 1.8}}, Stripes(dome, dome.Lighter(0.25)),
          10);
    Gem(mesh.Up(3.7), 0.13, kGold);
    mesh.Around(4, [&](int side) {
        // The house is 2.5 wide but 2.3 deep, so after an odd number of quarter turns the wall
        // lies 1.25 out rather than 1.15.
        const float wall = side % 2 ? -1.25 : -1.15;
        Doorway(mesh.At(0, 0, wall), side ? kClay : dome.Darker(0.3));
        mesh.MirrorX([&] { Pane(mesh.At(0.78, 0.75, wall), {0.3, 0.5}, kNavy); });
    });
}

void BazaarTent(MeshBuilder& mesh, Color cloth) {
    mesh.Up(0.016).Floor(outline::RoundedRect({2.4, 2.9}, 0.1, 1), kRed.Darker(0.15));
    // The upper mat needs a height of its own, or the two would flicker through each other.
    mesh.Up(0.03).Floor(outline::RoundedRect({1.9, 2.4}, 0.5, 1), kGold);
    mesh.Around(4, [&] { Post(mesh.At(0.85, 0, 0.85), 0.07, 1.6, kWood, 3); });
    Canopy(mesh.Up(1.6), 1.4, 1.1, cloth, kCream, 12);
    Gem(mesh.Up(2.75), 0.15, kGold);
    mesh.At(0, 0, -1).Row(3, {0.62, 0, 0}, [&](int i) {
        Shell(mesh, {{0.2, 0}, {0.29, 0.3}}, kWood, 5);
        Shell(mesh, {{0.29, 0.3}, {0, 0.6}}, Nth(kBrights, i * 5), 5);
    });
}

void Mesa(MeshBuilder& mesh, Color rock) {
    const auto butte = [&](Vec3 at, float radius, float height, int seed) {
        mesh.At(at).Mound(Blob({radius, radius * 0.8}, seed, 8), {{0.6, 0, rock},
                                                                  {0, height * 0.3f, rock.Lighter(0.3)},
                                                                  {-0.1, height * 0.5f, rock},
                                                                  {-0.25, height * 0.8f, rock.Lighter(0.2)},
                                                                  {-0.2, height, kSandstone}});
    };
    butte({-0.7, 0, 0.3}, 2.3, 3.6, 2);
    butte({2, 0, -0.6}, 1.15, 2.1, 5);
}

void Camel(MeshBuilder& mesh, Color saddle) {
    constexpr Color kCoat = Rgb(0xC98A4B);
    Egg(mesh.Up(1.05), {0.8, 0.42, 0.4}, kCoat);
    mesh.MirrorX([&] { mesh.MirrorZ([&] { Post(mesh.At(0.45, 0, 0.18), 0.1, 0.95, kCoat, 3); }); });
    Shell(mesh, {{0.52, 1}, {0.46, 1.35}, {0.25, 1.7}, {0, 1.78}}, Bands(kGold, saddle));
    mesh.Tube({{0.6, 1.05, 0}, {1, 1.2, 0}, {1.1, 1.85, 0}}, 0.15, kCoat, 4);
    Egg(mesh.At(1.24, 1.9, 0), {0.33, 0.18, 0.18}, kCoat, 5);
}

void Saguaro(MeshBuilder& mesh, Color skin) {
    const Paint ribs = Stripes(skin, skin.Lighter(0.15));
    Shell(mesh, {{0.28, 0}, {0.32, 2}, {0, 2.3}}, ribs);
    // Here y is the height at which an arm leaves the trunk: the first goes out to x 0.7 at height
    // 0.88, then up to 1.6.
    for (const Vec2 arm : {Vec2{0.7, 0.8}, Vec2{-0.66, 1.15}}) {
        mesh.Tube({{0, arm.y, 0}, {arm.x, arm.y + 0.08, 0}, {arm.x, arm.y + 0.8, 0}}, 0.2, ribs, 4);
    }
    Shell(mesh, {{0.17, 2.26}, {0, 2.42}}, kPink, 4);
}

void BarrelCactus(MeshBuilder& mesh, Color flower) {
    Shell(mesh, {{0.3, 0}, {0.44, 0.3}, {0.14, 0.62}}, Stripes(kCactus, kCactus.Lighter(0.2)));
    // The flower starts lower and wider than the rim of the body, 0.2 at 0.6 against 0.14 at 0.62,
    // and so closes its open top.
    Shell(mesh, {{0.2, 0.6}, {0, 0.76}}, Glow(flower), 5);
}

void Pots(MeshBuilder& mesh, Color glaze) {
    // The last point drops from the lip back to the axis, which gives the pot a hollow mouth and
    // closes it.
    const std::vector<Vec2> urn{{0.18, 0}, {0.34, 0.4}, {0.15, 0.66}, {0.22, 0.78}, {0, 0.6}};
    Shell(mesh.At(-0.2, 0, 0.1), urn, Bands(kClay, glaze), 5);
    Shell(mesh.At(0.32, 0, -0.15).Scaled(0.7), urn, glaze, 5);
}

void Drift(MeshBuilder& mesh, Color grains) {
    Shell(mesh.Scaled(1, 1, 0.65), {{1, 0}, {0.55, 0.3}, {0, 0.42}}, grains, 7);
}

}  // namespace velmora::models
