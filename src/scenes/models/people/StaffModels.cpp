/*
 * Gives each member of staff a model on the shared doll: a drawing function dresses the figure,
 * and its place in kCast fixes the uid it answers to. StaffModel looks the uid up, builds the mesh
 * on the first request, keeps it and wraps it in a figure. RegisterStaffPortraits registers a
 * sprite for each uid in the cast, and the sprite's callback goes through StaffModel, so portraits
 * and figures draw on the same cached mesh.
 */
#include "platform/render/ModelPicture.h"
#include "scenes/models/Figures.h"
#include "scenes/models/people/Doll.h"

namespace velmora::models::doll {
namespace {

// The frame of the raised hand, its y axis leaning 10 degrees outwards; a prop shifted down along
// y runs through the fist. A shape uses the placement up, so props of several shapes call this
// again or open a Group.
MeshBuilder& InHand(MeshBuilder& mesh) {
    return mesh.At(kRaisedHand).RotZ(-10);
}

void Greeter(MeshBuilder& mesh) {
    Body(mesh, {.top = kRed, .legs = kWhite, .hem = 0.56});
    Hair(mesh, kGinger);
    mesh.MirrorX([&] { Egg(mesh.At(0.6, 1.6, -0.1), Vec3(0.25), kGinger); });
    BowTie(mesh, kWhite);
    OnHead(mesh, -32, 48).Up(0.1).Extrude(outline::Star(0.24, 0.17, 5), 0.05, kRed);
    Gem(OnHead(mesh, -32, 48).Up(0.15), 0.09, kGold);
    InHand(mesh).Group([&] {
        Post(mesh, 0.02, 0.8, kWhite, 3);
        // Its lower end lies at 1.05 - 0.33 = 0.72, below the stick's top at 0.8, so the two
        // overlap.
        Egg(mesh.Up(1.05), {0.28, 0.33, 0.28}, kGold, 8);
    });
}

void Sweeper(MeshBuilder& mesh) {
    Body(mesh, {.skin = kBrown, .top = kLemon, .legs = kLeaf});
    Bib(mesh, kLeaf);
    Hair(mesh, kRaven);
    OnCrown(mesh).Scaled(1, 0.75, 1).Dome(0.56, kLeaf, 10);
    OnCrown(mesh).At(0, 0, 0.48).Cylinder(0.34, 0.04, kLime, 8);
    // Starting 0.95 down the tilted handle from a hand at height 1 puts the broom's foot near
    // 0.06, just off the ground.
    InHand(mesh).Up(-0.95).Group([&] {
        mesh.Cylinder(0.045, 1.8, kWood, 4).TaperedBox({0.56, 0.45, 0.2}, {0.24, 0.14}, kGold);
        mesh.Up(0.42).Box({0.28, 0.1, 0.17}, kRed);
    });
}

void Watchman(MeshBuilder& mesh) {
    Body(mesh, {.skin = kTanned, .top = kNavy, .hem = 0.48});
    Hair(mesh, kSilver);
    Moustache(mesh, kSilver);
    Buttons(mesh, kGold);
    PeakedCap(mesh, kNavy, kInk);
    // Placed without InHand, so the lantern hangs upright: it stands from 0.4 to 0.94, just under
    // the hand at 1.
    mesh.At(kRaisedHand + Vec3{0.08, -0.6, 0}).Group([&] {
        mesh.Cylinder(0.2, 0.06, kInk, 6).Taper(0.15, 0.2, 0.36, Glow(kLemon), 6).Up(0.36).Cone(0.25, 0.18, kInk, 6);
    });
}

void Pilot(MeshBuilder& mesh) {
    Body(mesh, {.top = kWood, .legs = kCream});
    Hair(mesh, kCocoa);
    Goggles(mesh, 36, kGold);
    Scarf(mesh, kRed);
    mesh.MirrorX([&] { Egg(mesh.At(0.52, 1.1, 0), {0.15, 0.3, 0.17}, kBlond); });
    InHand(mesh).Up(0.25).RotZ(25).Group([&] {
        Egg(mesh, {0.36, 0.11, 0.11}, kRed);
        // The second At counts from the group's origin, not from the wing, as the first box has
        // used up its placement.
        mesh.At(0.06, 0, 0).RotX(50).Box({0.18, 0.04, 0.75}, kWhite).At(-0.3, 0, 0).Box({0.12, 0.22, 0.04}, kWhite);
    });
}

void Diver(MeshBuilder& mesh) {
    Body(mesh, {.skin = kTanned, .top = kTeal, .legs = kTeal});
    Hair(mesh, kBlond);
    Goggles(mesh, 34, kOrange);
    mesh.Tube({{-0.25, 1.1, 0.45}, {-0.6, 1.2, 0.25}, {-0.68, 2, 0.05}, {-0.8, 2.1, 0}}, 0.06, kOrange, 4);
    mesh.Up(0.45).Torus(0.48, 0.15, Stripes(kRed, kWhite), 8, 4);
    mesh.MirrorX([&] {
        mesh.At(0.2, 0, 0.15).RotY(18).Extrude({{-0.12, 0}, {-0.2, 0.55}, {0.2, 0.55}, {0.12, 0}}, 0.08, kGold);
    });
    InHand(mesh).Up(0.3).RotX(90).Cylinder(0.22, 0.07, kGold, 10);
}

void Painter(MeshBuilder& mesh) {
    Body(mesh, {.top = kSky, .hem = 0.52});
    LongHair(mesh, kChestnut);
    OnCrown(mesh).RotZ(14).Up(0.2).Group([&] {
        Egg(mesh, {0.62, 0.2, 0.6}, kRed, 8);
        mesh.Cone(0.08, 0.36, kRed, 4);
    });
    InHand(mesh).Cylinder(0.04, 0.55, kWood, 4);
    Gem(InHand(mesh).Up(0.62).Scaled(1, 1.9, 1), 0.12, kViolet);
    mesh.At(kLowHand + Vec3{0, 0.05, 0.18}).RotX(65).Group([&] {
        mesh.Cylinder(0.34, 0.04, kSand, 8);
        mesh.Around(5, [&](int i) { mesh.At(0, 0.06, 0.2).Disc(0.08, Nth(kBrights, i), 5); });
    });
}

void Mechanic(MeshBuilder& mesh) {
    Body(mesh, {.skin = kTanned, .top = kOrange, .legs = kBlue});
    Bib(mesh, kBlue);
    Hair(mesh, kChestnut);
    OnCrown(mesh).Cylinder(0.66, 0.05, kGold, 10);
    OnCrown(mesh).Scaled(1, 0.85, 1).Dome(0.54, kGold, 10);
    // The outline runs round the rim in order: up the left side, down into the gap between the
    // jaws at 0.56, and back down the right. A point out of order could make the edges cross.
    InHand(mesh).Plate({{-0.06, -0.3},
                        {-0.06, 0.35},
                        {-0.22, 0.48},
                        {-0.2, 0.76},
                        {-0.08, 0.78},
                        {-0.08, 0.56},
                        {0.08, 0.56},
                        {0.08, 0.78},
                        {0.2, 0.76},
                        {0.22, 0.48},
                        {0.06, 0.35},
                        {0.06, -0.3}},
                       0.08, kStone);
}

void Clown(MeshBuilder& mesh) {
    Body(mesh, {.skin = kCream, .top = kGold, .legs = kBlue, .hem = 0.54});
    Buttons(mesh, kRed);
    Shell(mesh, {{0.6, 0.76}, {0.2, 0.98}}, Stripes(kWhite, kPink), 12);
    OnHead(mesh, 0, -7).Up(0.04).Sphere(0.11, kRed, 6);
    mesh.MirrorX([&] {
        OnHead(mesh, 80, 22).Rock(0.3, kRed, 1);
        OnHead(mesh, 140, 15).Rock(0.34, kOrange, 2);
        Egg(mesh.At(0.24, 0.1, 0.26), {0.17, 0.12, 0.3}, kRed, 5);
    });
    OnCrown(mesh).Up(0.12).Cone(0.3, 0.6, Stripes(kBlue, kWhite), 8);
    Gem(OnCrown(mesh).Up(0.74), 0.12, kGold);
    InHand(mesh).Up(0.16).Plate(
        {{0, 0}, {-0.26, 0.28}, {-0.2, 0.44}, {-0.08, 0.46}, {0, 0.36}, {0.08, 0.46}, {0.2, 0.44}, {0.26, 0.28}}, 0.12,
        kPink);
}

void Chef(MeshBuilder& mesh) {
    Body(mesh, {.skin = kBrown, .top = kWhite, .legs = kSlate, .hem = 0.48});
    Hair(mesh, kRaven);
    Scarf(mesh, kRed);
    Shell(OnCrown(mesh), {{0.5, 0}, {0.44, 0.3}, {0.64, 0.42}, {0.56, 0.66}, {0, 0.76}}, Stripes(kWhite, kCream), 10);
    mesh.At(kRaisedHand + Vec3{0.12, 0.12, 0}).Group([&] {
        mesh.Cylinder(0.3, 0.04, kStone, 8).Taper(0.14, 0.2, 0.22, kBiscuit, 6).Up(0.22).Dome(0.23, kPink, 6);
        Gem(mesh.Up(0.5), 0.08, kRed);
    });
}

void Spark(MeshBuilder& mesh) {
    Body(mesh, {.top = kViolet, .legs = kInk});
    Hair(mesh, kRed);
    for (const float turn : {-50, -25, 0, 25, 50}) {
        // The middle flame is 0.62 tall, those at 25 degrees 0.52 and the outer ones 0.42, so the
        // hair tapers to the sides.
        mesh.At(kHead).RotZ(turn).Up(0.45).Cone(0.22, 0.62 - std::abs(turn) / 250, Gradient(kRed, kGold), 5);
    }
    Star(mesh.At(0, 0.58, 0.39), 0.17);
    InHand(mesh).RotZ(-12).Group([&] {
        Post(mesh.Up(-0.3), 0.03, 0.6, kWood);
        // The radius stays the same; the extra points only cut the tube into three lengths for
        // Bands to colour.
        mesh.Lathe({{0.14, 0.25}, {0.14, 0.4}, {0.14, 0.55}, {0.14, 0.7}}, Bands(kBlue, kWhite), 6);
        mesh.Up(0.7).Cone(0.21, 0.3, kGold, 6);
    });
}

void Ghost(MeshBuilder& mesh) {
    constexpr Color kSheet = Rgb(0xF0F4FF);
    // No Body here: without legs and with its hem above the ground, the figure seems to float.
    Face(mesh, kSheet);
    Shell(mesh, {{0.66, 0.42}, {0.5, 0.85}, {0.46, 1.2}}, kSheet, 10);
    // Each tatter spans 36 degrees, a tenth of the circle, so ten of them close the hem without
    // gaps.
    mesh.Around(10, [&] { mesh.Sheet({Polar(-18, 0.66, 0.42), Polar(0, 0.7, 0.16), Polar(18, 0.66, 0.42)}, kSheet); });
    mesh.MirrorX([&] { Egg(mesh.At(0.64, 0.98, 0.15).RotZ(35), {0.3, 0.14, 0.14}, kSheet); });
    mesh.At(0, -0.06, 0.2).Group([&] { BowTie(mesh, kViolet); });
    // Scaling also shrinks the crown's height of about 1.72 to 1.03; the 0.82 lift brings the
    // small hat back up to 1.85, near the top of the head at 1.94.
    mesh.At(0.08, 0.82, 0).Scaled(0.6).Group([&] { TopHat(mesh, kInk, kViolet); });
}

void Captain(MeshBuilder& mesh) {
    Body(mesh, {.skin = kTanned, .top = kBlue, .legs = kWhite, .hem = 0.48});
    LongHair(mesh, kRaven);
    Buttons(mesh, kGold);
    PeakedCap(mesh, kWhite, kNavy);
    mesh.At(kLowHand + Vec3{-0.08, 0.05, 0.16}).RotX(90).Group([&] {
        mesh.Torus(0.27, 0.05, kWood, 8, 3);
        // Around already turns by 90 degrees a step; taking 45 back leaves beams at 0, 45, 90 and
        // 135. Each crosses the whole wheel, so four beams make eight spokes.
        mesh.Around(4, [&](int i) { mesh.RotY(i * -45).Beam({-0.42, 0, 0}, {0.42, 0, 0}, 0.06, kBiscuit); });
    });
}

void Magician(MeshBuilder& mesh) {
    Body(mesh, {.skin = kBrown, .top = kViolet, .legs = kInk, .hem = 0.5});
    LongHair(mesh, kLilac);
    BowTie(mesh, kGold);
    TopHat(mesh, kNavy, kPink);
    mesh.Sheet({{-0.35, 0.95, -0.25}, {0.35, 0.95, -0.25}, {0.8, 0.12, -0.45}, {-0.8, 0.12, -0.45}}, kPink);
    InHand(mesh).RotZ(-12).Group([&] {
        Post(mesh, 0.04, 0.5, kInk);
        Star(mesh.Up(0.62), 0.22);
    });
}

void Drummer(MeshBuilder& mesh) {
    Body(mesh, {.top = kRed, .legs = kWhite});
    Hair(mesh, kChestnut);
    OnCrown(mesh).Group([&] {
        mesh.Taper(0.48, 0.52, 0.55, kRed, 10).At(0, 0, 0.42).Cylinder(0.34, 0.04, kInk, 8);
        Post(mesh, 0.53, 0.12, kGold, 10);
        Egg(mesh.At(0, 0.64, 0.46), {0.12, 0.28, 0.12}, kWhite, 5);
    });
    mesh.At(0, 0.25, 0.58).RotX(18).Group([&] {
        mesh.Cylinder(0.36, 0.36, Stripes(kBlue, kGold), 10).Up(0.36).Cylinder(0.39, 0.06, Topped(kRed, kCream), 10);
    });
    Post(InHand(mesh), 0.035, 0.5, kSand);
    InHand(mesh).Up(0.55).Sphere(0.11, kWhite, 5);
}

void Mascot(MeshBuilder& mesh) {
    constexpr Color kPlush = Rgb(0xFFA9CB);
    Body(mesh, {.skin = kPlush, .top = kPlush, .legs = kPlush, .hem = 0.46});
    Egg(mesh.At(0, 0.55, 0.22), {0.28, 0.28, 0.22}, kCream);
    BowTie(mesh, kTeal);
    Gem(OnHead(mesh, 0, -9), 0.07, kInk);
    mesh.MirrorX([&] {
        Egg(mesh.At(0.44, 1.86, 0), {0.25, 0.25, 0.12}, kPlush, 8);
        mesh.At(0.45, 1.87, 0.125).RotX(90).Disc(0.13, kCream, 8);
    });
    OnCrown(mesh).Up(0.15).Taper(0.2, 0.24, 0.14, kGold, 5);
    OnCrown(mesh).Around(5, [&] { mesh.At(0, 0.28, 0.17).Cone(0.08, 0.2, kGold, 3); });
    Flag(InHand(mesh).Up(-0.2).Scaled(0.6), 1.6, kTeal);
}

void Ringmaster(MeshBuilder& mesh) {
    Body(mesh, {.skin = kTanned, .top = kRed, .legs = kWhite, .hem = 0.5});
    Hair(mesh, kRaven);
    Moustache(mesh, kRaven);
    Buttons(mesh, kGold);
    BowTie(mesh, kWhite);
    TopHat(mesh, kInk, kGold);
    mesh.MirrorX([&] { Egg(mesh.At(0.36, 0.88, 0), {0.17, 0.08, 0.15}, kGold, 5); });
    Post(InHand(mesh).Up(-0.9), 0.04, 1.3, kInk);
    InHand(mesh).Up(0.48).Sphere(0.14, kGold, 6);
}

// In the order of their uids.
constexpr std::array kCast{Greeter, Sweeper, Watchman, Pilot,   Diver,    Painter, Mechanic, Clown,
                           Chef,    Spark,   Ghost,    Captain, Magician, Drummer, Mascot,   Ringmaster};

// Two digits, padded with zero and counted from 0: the greeter is STF00 and the ringmaster STF15.
// Inserting into the middle of kCast would shift the looks of everyone after that place.
std::string UidOf(size_t member) {
    return fmt::format("STF{:02}", member);
}

// The search runs from the last entry down and stops at 0 without testing it, so STF00 and any
// unknown uid both get entry 0. An empty slot in the static array marks a mesh that is not built
// yet.
MeshPtr MeshOf(std::string_view uid) {
    static std::array<MeshPtr, kCast.size()> meshes;
    // Somebody whom the workbook adds borrows the greeter's looks until they are given their own.
    size_t member = kCast.size() - 1;
    while (member > 0 && UidOf(member) != uid) --member;
    if (!meshes[member]) {
        MeshBuilder mesh;
        kCast[member](mesh);
        meshes[member] = mesh.Build();
    }
    return meshes[member];
}

}  // namespace
}  // namespace velmora::models::doll

namespace velmora {

engine::ObjectPtr StaffModel(std::string_view uid) {
    return models::Figure(models::doll::MeshOf(uid));
}

void RegisterStaffPortraits() {
    for (size_t member = 0; member < models::doll::kCast.size(); ++member) {
        const std::string uid = models::doll::UidOf(member);
        // The callback copies the uid, because the string belongs to one pass of the loop.
        engine::RegisterModelSprite("staff:" + uid, [uid] { return StaffModel(uid); }, {.yaw = 170, .pitch = 8});
    }
}

}  // namespace velmora
