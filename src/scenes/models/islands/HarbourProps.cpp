/*
 * Builds seaside scenery, from buildings and trees to boats, as solids added to the caller's
 * MeshBuilder. Larger props reuse smaller ones: the statue rises from a flower bed, and the
 * sailboat is an enlarged dinghy with a mast and sails. Heights are measured from the prop's foot
 * and parts often overlap a little where they meet, so resizing one means moving what rests on it.
 * Buildings have their front toward negative z, the boats their bow toward positive z.
 */
#include "scenes/models/islands/Catalogue.h"

namespace velmora::models {

void Lighthouse(MeshBuilder& mesh, Color bands) {
    mesh.Taper(1.65, 1.5, 0.45, Topped(kStone, kCream), 10);
    Shell(mesh, {{1.2, 0.4}, {1.1, 1.5}, {1, 2.4}, {0.9, 3.3}, {0.8, 4.2}, {0.74, 4.9}}, Bands(bands, kWhite), 10);
    Pane(mesh.At(0, 0.45, -1.14).RotX(5), {0.5, 0.85}, kNavy);
    // A port is a height and a depth. At height 1.75 the tower's radius is about 1.07, but the
    // middle of one of its ten flat sides is only 1.07 * cos 18° = 1.02 from the axis. The tilt of
    // 6 degrees follows the wall, which narrows by 0.46 over 4.5.
    for (const Vec2 port : {Vec2{1.75, -1.02}, Vec2{3.55, -0.83}})
        Pane(mesh.At(0, port.x, port.y).RotX(6), {0.26, 0.4}, kNavy);
    // The gallery floor ends at 4.8 + 0.25 = 5.05, where the railing posts and the lantern start;
    // posts 0.4 tall then meet the rail at 5.45.
    mesh.Up(4.8).Taper(0.8, 1.2, 0.25, Topped(kNavy, kCream), 10).Up(5.45).Torus(1.12, 0.05, kNavy, 10, 3);
    mesh.Around(10, [&] { Post(mesh.At(0, 5.05, 1.12), 0.04, 0.4, kNavy, 3); });
    Post(mesh.Up(5.05), 0.58, 1.15, Glow(Stripes(kLemon, kGold)), 8);
    Shell(mesh, {{0.8, 6.15}, {0.45, 6.65}, {0, 6.9}}, bands, 8);
    Gem(mesh.Up(7), 0.16, kGold);
}

void Cottage(MeshBuilder& mesh, Color roof) {
    Gable(mesh, {2.5, 1.6, 2.4}, kCream, roof);
    mesh.Box({2.6, 0.22, 2.5}, kStone).At(0.65, 1.9, 0.5).Box({0.42, 1.1, 0.42}, Topped(kClay, kInk));
    // Door, window and round light appear on the back wall too, while the flower box further down
    // is drawn once, at the front.
    mesh.MirrorZ([&] {
        Pane(mesh.At(-0.52, 0.1, -1.24), {0.62, 1.1}, roof.Darker(0.25));
        Window(mesh.At(0.52, 0.65, -1.2), kWater);
        mesh.At(0, 1.85, -1.23).RotX(-90).Disc(0.24, Glow(kWater), 6);
    });
    mesh.MirrorX([&] { Window(mesh.At(-1.25, 0.6, 0).RotY(90), kWater); });
    mesh.At(0.52, 0.42, -1.32).Box({0.75, 0.2, 0.22}, Topped(kWood, kPink));
}

void Windmill(MeshBuilder& mesh, Color cap) {
    Shell(mesh, {{1.45, 0}, {1.35, 0.5}}, kStone, 8);
    Shell(mesh, {{1.35, 0.5}, {0.9, 3.6}}, kCream, 8);
    Shell(mesh, {{1.15, 3.5}, {0.75, 4.3}, {0, 4.8}}, cap, 8);
    Pane(mesh.At(0, 0, -1.35).RotX(7), {0.6, 1.1}, kWood);
    // RotX lays the axle forwards, 12 degrees short of level, and RotY then spins the sails about
    // it. Swapping the two would swing the axle sideways instead.
    mesh.At(0, 3.8, -1.2).RotX(-78).RotY(25).Group([&] {
        mesh.Up(-0.5).Cylinder(0.18, 0.7, kWood, 5);
        mesh.Around(
            4, [&] { mesh.At(0, 0, 1.1).Box({0.1, 0.1, 2.2}, kWood).At(0.32, 0, 1.4).Box({0.55, 0.04, 1.6}, kWhite); });
    });
}

void BeachHut(MeshBuilder& mesh, Color boards) {
    Gable(mesh, {1.2, 1.2, 1.1}, kWhite, boards);
    mesh.MirrorZ([&] { mesh.Row(3, {0.48, 0, 0}, [&] { Pane(mesh.At(0, 0, -0.55), {0.24, 1.2}, boards); }); });
    // Lies 0.03 in front of the stripes, so the door covers the middle one.
    Pane(mesh.At(0, 0, -0.58), {0.5, 0.95}, boards.Darker(0.3));
}

void Parasol(MeshBuilder& mesh, Color shade) {
    mesh.RotZ(-10).Group([&] {
        Post(mesh.Up(-0.3), 0.045, 1.7, kWhite, 3);
        Shell(mesh, {{0.85, 1.2}, {0, 1.6}}, Stripes(shade, kWhite), 10);
    });
    mesh.At(-0.3, -0.1, -0.2).Row(3, {0.36, 0, 0}, [&](int i) {
        mesh.Box({0.36, 0.22, 0.55}, i % 2 ? kWhite : shade);
    });
}

void Starfish(MeshBuilder& mesh, Color skin) {
    mesh.Up(-0.06).Extrude(outline::Star(0.36, 0.14), 0.16, skin);
}

void AnchorStatue(MeshBuilder& mesh, Color iron) {
    FlowerBed(mesh, kRed);
    mesh.Cylinder(0.3, 0.6, kCream, 6).Up(0.6).Box({0.18, 1.25, 0.18}, iron).Up(1.5).Box({0.75, 0.15, 0.16}, iron);
    mesh.Up(2).RotX(90).Torus(0.19, 0.06, iron, 6, 3);
    // Half an anchor arm, starting at x 0 so that it meets its mirror image without a gap.
    mesh.MirrorX([&] { mesh.Plate({{0, 0.58}, {0, 0.78}, {0.4, 0.9}, {0.66, 1.3}, {0.56, 0.76}}, 0.16, iron); });
}

void CoconutPalm(MeshBuilder& mesh, Color fronds) {
    const Vec3 crown{0.35, 2.9, 0};
    mesh.Tube({{0, -0.1, 0}, {0.05, 1.4, 0}, crown}, 0.16, Bands(kBiscuit, kWood), 4);
    mesh.At(crown).Around(6, [&](int i) {
        const Vec3 arch{0, 0.42, 0.75}, tip{0, -0.3, 1.55}, edge{0.4, 0.18, 0.75};
        // Every second frond droops 14 degrees more. Half a frond is drawn and mirrored along its
        // midrib, where x is 0.
        mesh.RotX(i % 2 * 14).MirrorX([&] {
            mesh.Triangle({}, arch, edge, fronds).Triangle(arch, tip, edge, fronds.Mixed(kLemon, 0.22));
        });
    });
}

void RoundTree(MeshBuilder& mesh, Color leaves) {
    const Paint crown = Gradient(leaves.Darker(0.12), leaves.Mixed(kCream, 0.3));
    Shell(mesh, {{0.24, 0}, {0.14, 1.3}}, kWood, 4);
    mesh.Up(2).Rock(1.12, crown, 1).At(0.6, 1.5, -0.35).Rock(0.68, crown, 2);
}

void Dinghy(MeshBuilder& mesh, Color hull) {
    const Outline deck{{0, 1.3}, {0.45, 0.7}, {0.58, -0.1}, {0.42, -1}, {-0.42, -1}, {-0.58, -0.1}, {-0.45, 0.7}};
    mesh.Up(0.02).Floor(outline::Grown(deck, 0.1), Glow(kWhite.Mixed(kWater, 0.25)));
    // Goes up the outside of the hull, inwards across a rim 0.1 wide, then down the inside to a
    // floor at 0.15, all as offsets from the same outline.
    mesh.Mound(deck, {{-0.15, 0, hull}, {0, 0.4, kWhite}, {-0.1, 0.4, kWood}, {-0.18, 0.15, kWood}});
    mesh.At(0, 0.27, -0.1).Row(2, {0, 0, 0.8}, [&] { mesh.Box({0.8, 0.06, 0.26}, kSand); });
}

void Sailboat(MeshBuilder& mesh, Color sail) {
    mesh.Scaled(1.35).Group([&] { Dinghy(mesh, kNavy); });
    Post(mesh.At(0, 0.2, 0.4), 0.06, 3.4, kWood, 3);
    // The rear lower corner is shifted sideways, so the sail looks filled with wind rather than
    // flat along the keel.
    mesh.Sheet({{0, 0.9, 0.35}, {0, 3.5, 0.35}, {0.35, 0.9, -1.35}}, Glow(kCream));
    mesh.Sheet({{0, 0.8, 1.7}, {0, 3.1, 0.45}, {0.25, 0.8, 0.5}}, Glow(sail));
}

}  // namespace velmora::models
