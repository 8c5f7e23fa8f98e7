/*
 * Builds park furniture and plants, along with a few pieces that other props are made of: cottages
 * and beach huts start from the gabled body, while floes, buttes and the pond start from the
 * uneven outline. The functions add shapes to the caller's MeshBuilder around a foot at height
 * zero. Pieces meant to be placed as a whole, such as the window, wrap their shapes in a Group, so
 * the caller's placement covers them all; where a builder does not, the caller adds the Group, as
 * the pond does for its tufts.
 */
#include "scenes/models/islands/Catalogue.h"

namespace velmora::models {
namespace {

void Bloom(MeshBuilder& mesh, float radius, Color petals) {
    mesh.Up(radius * 0.3).Disc(radius, Glow(petals.Lighter(0.12)), 5);
}

}  // namespace

// Scales the points of an ellipse by 0.84 plus two waves of 0.09 and 0.07, so by 0.68 to 1, and
// the shape never outgrows radii. The waves repeat two and three times per turn, so the outline
// closes without a jump. The seed shifts them, and the same arguments give the same shape again.
Outline Blob(Vec2 radii, int seed, int sides) {
    Outline shape = outline::Ellipse(radii, sides);
    for (int i = 0; i < sides; ++i) {
        const float angle = kTau * i / sides;
        shape[i] *= 0.84f + 0.09f * std::sin(2 * angle + seed) + 0.07f * std::sin(3 * angle + 2.3f * seed);
    }
    return shape;
}

void Gable(MeshBuilder& mesh, Vec3 size, const Paint& wall, Color roof) {
    // A house 2.5 wide with walls of 1.6 has its ridge at 1.6 + 1.25 * 0.85, about 2.66. The same
    // slope of 0.85 is used for the roof courses, which must match it to lie on the gable.
    const float half = size.x / 2, ridge = size.y + half * 0.85f;
    mesh.Group([&] {
        mesh.Plate({{-half, 0}, {-half, size.y}, {0, ridge}, {half, size.y}, {half, 0}}, size.z, wall);
        constexpr int kCourses = 3;
        // The courses share out half the width plus 0.3 of eaves. A course is 0.16 thick at its
        // upper edge and 0.24 at the lower, so it ends in a small step above the next one.
        const Vec2 top{0, ridge}, step = Vec2{1, -0.85} * ((half + 0.3f) / kCourses);
        mesh.MirrorX([&] {
            for (int i = 0; i < kCourses; ++i) {
                const Vec2 from = top + step * static_cast<float>(i), to = from + step;
                mesh.Plate({from, from + Vec2{0, 0.16}, to + Vec2{0, 0.24}, to}, size.z + 0.5,
                           roof.Darker(0.07 * (i % 2)));
            }
        });
    });
}

void Window(MeshBuilder& mesh, Color glass) {
    mesh.Group([&] {
        Pane(mesh, {0.62, 0.66}, kWhite);
        // Two panes 0.2 wide and 0.25 apart leave a white bar of 0.05 between them.
        mesh.Row(2, {0.25, 0, 0}, [&] { Pane(mesh.At(0, 0.08, -0.02), {0.2, 0.5}, Glow(glass)); });
    });
}

void Lamp(MeshBuilder& mesh, Color iron) {
    Shell(mesh, {{0.2, 0}, {0.08, 0.4}, {0.07, 1.9}}, iron, 4);
    Shell(mesh, {{0.13, 1.85}, {0.27, 2.3}}, Glow(kLemon), 4);
    Shell(mesh, {{0.33, 2.28}, {0, 2.58}}, iron, 4);
}

void Bench(MeshBuilder& mesh, Color slats) {
    mesh.Up(0.26).Box({1.3, 0.09, 0.46}, slats).At(0, 0.42, 0.24).Box({1.3, 0.3, 0.08}, slats);
    mesh.MirrorX([&] { mesh.At(0.5, 0, 0).Sheet({{0, 0, -0.2}, {0, 0.3, -0.2}, {0, 0.6, 0.28}, {0, 0, 0.28}}, kInk); });
}

void Pennant(MeshBuilder& mesh, Color cloth) {
    Post(mesh, 0.07, 3.2, kWhite, 3);
    mesh.Sheet({{0, 3.15, 0}, {0.55, 3.05, 0.14}, {0.55, 2.6, 0.04}, {0, 2.45, 0}}, Glow(cloth));
    // Shares its two left corners with the sheet before it; move them together, or the cloth
    // tears.
    mesh.Sheet({{0.55, 3.05, 0.14}, {1.15, 2.8, -0.05}, {0.55, 2.6, 0.04}}, Glow(cloth.Darker(0.1)));
    Gem(mesh.Up(3.28), 0.14, kGold);
}

void Stall(MeshBuilder& mesh, Color awning) {
    mesh.Box({1.9, 0.7, 1.1}, Topped(kBiscuit, kCream));
    Pane(mesh.At(0, 0.15, -0.55), {1.6, 0.35}, awning);
    mesh.MirrorX([&] { Post(mesh.At(0.88, 0.7, 0), 0.07, 1.3, kCream, 3); });
    mesh.At(0, 0.8, -0.35).Row(4, {0.42, 0, 0}, [&](int i) { Gem(mesh, 0.2, Nth(kBrights, i)); });
    // Seven strips, as wide as their spacing of 0.31, join into an awning 2.17 wide over a counter
    // of 1.9. With an odd number, both outer strips get the awning's colour.
    mesh.At(0, 0, 0.15).Row(7, {0.31, 0, 0}, [&](int i) {
        const Color cloth = i % 2 ? kWhite : awning;
        mesh.MirrorZ([&] {
            // One slope from the eaves up to the ridge; the mirror adds the other, and the
            // triangle hangs from the eaves as a scallop.
            mesh.Quad({-0.155, 1.75, -0.65}, {-0.155, 2.15, 0}, {0.155, 2.15, 0}, {0.155, 1.75, -0.65}, cloth);
            mesh.Triangle({-0.155, 1.75, -0.65}, {0.155, 1.75, -0.65}, {0, 1.45, -0.67}, cloth);
        });
    });
}

void Kiosk(MeshBuilder& mesh, Color roof) {
    Post(mesh, 0.8, 0.7, Stripes(roof, kCream), 12);
    mesh.Up(0.7).Cylinder(0.95, 0.08, kCream, 6);
    Post(mesh.Up(0.7), 0.65, 1, kCream, 6);
    // The cabin is six-sided with radius 0.65, so the middle of a side is only about 0.56 from the
    // axis, and the hatch lies just in front of that.
    Pane(mesh.At(0, 0.85, -0.57), {0.55, 0.6}, kNavy);
    Canopy(mesh.Up(1.7), 1.05, 0.5, roof, kWhite, 8);
    Shell(mesh, {{0.05, 2}, {0.3, 2.75}}, kBiscuit, 5);
    mesh.Up(2.92).Rock(0.38, kRose, 2);
    Gem(mesh.Up(3.34), 0.11, kRed);
}

void BalloonCart(MeshBuilder& mesh, Color cart) {
    mesh.Up(0.22).Box({1.1, 0.55, 0.7}, Topped(cart, kCream));
    mesh.MirrorZ([&] { mesh.At(0.2, 0.3, -0.38).RotX(-90).Disc(0.3, kGold, 7); });
    mesh.Around(5, [&](int i) {
        // The balloons hang at 1.75, 2, 2.25, 1.75 and 2, so neighbours differ in height. The
        // string is a thin triangle ending at the knot from which its balloon widens.
        const Vec3 knot{0, 1.75 + 0.25 * (i % 3), 0.42};
        mesh.Sheet({{0, 0.75, 0}, knot, knot + Vec3{0.05, 0, 0}}, kWhite);
        Shell(mesh.At(knot), {{0, 0}, {0.3, 0.28}, {0.25, 0.55}, {0, 0.68}}, Nth(kBrights, i), 5);
    });
}

void CafeTable(MeshBuilder& mesh, Color shade) {
    Post(mesh, 0.05, 1.7, kWhite, 3);
    mesh.Up(0.5).Disc(0.5, kWhite, 7);
    mesh.Around(3, [&] { mesh.At(0, 0, -0.72).Box({0.3, 0.3, 0.3}, shade); });
    Shell(mesh, {{0.95, 1.5}, {0, 1.95}}, Stripes(shade, kWhite), 10);
}

void Hedge(MeshBuilder& mesh, Color leaves) {
    mesh.TaperedBox({1.35, 0.55, 0.62}, {1.2, 0.42}, Topped(leaves, leaves.Lighter(0.16)));
}

void FlowerBed(MeshBuilder& mesh, Color petals) {
    Shell(mesh, {{0.95, 0}, {0.92, 0.16}, {0.78, 0.16}}, kCream, 8);
    // Starts a little outside the kerb's inner edge of 0.78, so no gap shows between kerb and
    // planting.
    Shell(mesh, {{0.8, 0.14}, {0, 0.36}}, kLeaf, 8);
    mesh.Around(7, [&](int i) { Bloom(mesh.At(0, 0.3, 0.52), 0.23, i % 3 == 2 ? kWhite : petals); });
    Bloom(mesh.Up(0.42), 0.26, kGold);
}

void Shrub(MeshBuilder& mesh, Color leaves) {
    Shell(mesh, {{0.45, 0}, {0.58, 0.3}, {0.36, 0.66}, {0, 0.76}},
          Gradient(leaves, leaves.Mixed(kLemon, 0.3).Lighter(0.08)), 5);
}

void FloweringShrub(MeshBuilder& mesh, Color petals) {
    Shrub(mesh, kLeaf);
    // The first Up sets the pivot inside the shrub and the second moves out along the tilted axis,
    // so the blossoms sit on its surface and face outwards, at 22, 38 and 54 degrees.
    mesh.Around(3, [&](int i) { Bloom(mesh.Up(0.2).RotX(22 + 16 * i).Up(0.52), 0.21, petals); });
}

void Blossoms(MeshBuilder& mesh, Color petals) {
    mesh.Around(3, [&](int i) { Bloom(mesh.At(0, 0.01, 0.16 + 0.1 * i), 0.17, petals); });
}

void Tuft(MeshBuilder& mesh, Color blades) {
    // The blades start at -0.04, below ground, so the lean does not lift their edges into view.
    mesh.Around(3,
                [&](int i) { Shell(mesh.At(0, 0, 0.07).RotX(22), {{0.09, -0.04}, {0, 0.32 + 0.07 * i}}, blades, 3); });
}

void Pebbles(MeshBuilder& mesh, Color stone) {
    Shell(mesh, {{0.24, 0}, {0, 0.18}}, stone, 5);
    Shell(mesh.At(0.3, 0, 0.14), {{0.14, 0}, {0, 0.12}}, stone.Lighter(0.2), 4);
}

void Boulder(MeshBuilder& mesh, Color stone) {
    mesh.Up(0.22).Scaled(1, 0.85, 0.9).Rock(0.7, Gradient(stone.Darker(0.12), stone.Lighter(0.22)), 4);
}

void Pond(MeshBuilder& mesh, Color bank) {
    const Outline edge = Blob({2.7, 2.3}, 2, 14);
    mesh.Mound(edge, {{0.25, 0, bank}, {0.05, 0.08, bank}});
    // The inner water lies 0.02 above the outer, and the lily pads 0.02 above that; in one plane
    // they would flicker.
    mesh.Up(0.1)
        .Floor(outline::Grown(edge, -0.2), Rgb(0x7CE6E6))
        .Up(0.12)
        .Floor(outline::Grown(edge, -0.65), Rgb(0x3FC4E8));
    for (const Vec3 pad : {Vec3{-0.9, 0.14, 0.3}, Vec3{0.7, 0.14, -0.6}, Vec3{-0.3, 0.14, -0.8}})
        mesh.At(pad).Disc(0.28, kLime, 6);
    Bloom(mesh.At(-0.9, 0.16, 0.3), 0.17, kPink);
    mesh.At(0.5, 0.22, 0.5).Group([&] {
        Egg(mesh, {0.32, 0.18, 0.2}, kWhite, 5);
        Gem(mesh.At(-0.24, 0.26, 0), 0.16, kWhite, 5);
        Gem(mesh.At(-0.42, 0.24, 0), 0.08, kOrange, 3);
    });
    // These index the outline's 14 points, so it must keep at least 13. The outline is flat, and
    // its y becomes z here.
    for (const int i : {1, 2, 5, 9, 12})
        mesh.At(edge[i].x, 0.05, edge[i].y).Scaled(2).Group([&] { Tuft(mesh, kLeaf); });
}

void Buoy(MeshBuilder& mesh, Color paint) {
    mesh.Up(0.02).Ring(0.45, 0.72, Glow(kWhite.Mixed(kWater, 0.2)), 8);
    Shell(mesh, {{0.5, 0}, {0.46, 0.25}, {0.26, 0.3}}, paint);
    Shell(mesh, {{0.27, 0.28}, {0.2, 0.7}, {0.1, 1.1}}, Bands(kWhite, paint));
    Gem(mesh.Up(1.2), 0.18, Glow(kLemon));
}

}  // namespace velmora::models
