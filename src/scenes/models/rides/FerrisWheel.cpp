/*
 * Builds a Ferris wheel in two looks, with a fixed stand, a turning wheel and eight gondolas. The
 * gondolas are children of the wheel, so its rotation carries them round, and the callback turns
 * each one back by the same angle to keep it upright. The wheels are modelled lying flat and stood
 * up once in Wheel. Radius, rim distance and axle are shared by stand, wheel and gondolas, which
 * have to fit together.
 */
#include "scenes/models/rides/Mechanism.h"
#include "scenes/models/rides/Rides.h"

namespace velmora::rides {
namespace {

constexpr int kGondolas = 8;
constexpr float kRadius = 4.1f;
constexpr float kRimZ = 0.75f;
constexpr float kHang = 1.6f;  // from a gondola's pivot down to its floor
// Sets the clearance of the ride: the lowest gondola has its floor at 6.3 - 4.1 - 1.6 = 0.6.
constexpr Vec3 kAxle{0, 6.3f, 0.4f};

// Lies flat, like the wheels below. It belongs to the stand, so it stays upright while the petals turn.
void Face(MeshBuilder& mesh) {
    mesh.Group([&] {
        mesh.Taper(1.3f, 1.15f, 0.25f, Topped(kCocoa, kBiscuit), 12);
        Eyes(mesh.At(0, 0.25f, 0.35f).RotX(-90).RotZ(180), 0.85f, 0.28f);
        mesh.Up(0.27f).Tube({{-0.6f, 0, -0.25f}, {-0.3f, 0, -0.6f}, {0.3f, 0, -0.6f}, {0.6f, 0, -0.25f}}, 0.09f, kInk,
                            3);
        mesh.MirrorX([&] { mesh.At(0.85f, 0.27f, -0.05f).Disc(0.2f, kPink, 6); });
    });
}

MeshPtr Stand(Look look) {
    const bool classic = look == Look::Classic;
    MeshBuilder mesh;
    Fairground(mesh, classic ? kTeal : kLeaf, classic ? Stripes(kCream, kSand) : Stripes(kBiscuit, kSand));
    mesh.At(0, kDeck, kAxle.z).MirrorZ([&] {
        mesh.MirrorX([&] {
            // The group already stands on the deck, so kDeck is taken off again to bring the legs
            // up to the axle. The two mirrors make four legs from this one.
            const Vec3 foot{2.3f, 0, 1.9f}, top{0, kAxle.y - kDeck, 1.15f};
            mesh.Beam(foot, top, 0.34f, classic ? kTeal : kLeaf)
                .At(foot)
                .TaperedBox({0.95f, 0.45f, 0.95f}, {0.6f, 0.6f}, classic ? kGold : kWood);
            if (!classic) Frond(mesh.At(glm::mix(foot, top, 0.2f)).RotY(70).RotX(-20), 1.9f, 1.3f);
        });
    });
    mesh.At(0, kDeck, -1.3f).Row(3, {0, 0, -0.5f}, [&](int i) {
        mesh.Box({2.2f, 0.45f - 0.14f * i, 0.5f}, Topped(kCream, classic ? kRed : kBiscuit));
    });
    for (const float degrees : {-40, 0, 40, 125, 155, 250}) {
        const Vec3 bed = Polar(degrees, 4, kDeck);
        classic ? Bush(mesh.At(bed), 0.55f) : Flower(mesh.At(bed), 1.3f, 0.65f, kGold);
    }
    // The axle ends at 1.4 from the middle of the wheel, so at 1.45 the face sits just clear in
    // front of it.
    if (!classic) Face(mesh.At(kAxle).RotX(-90).Up(1.45f));
    return mesh.Build();
}

// Both wheels are drawn lying flat, with +y towards the front.
void SteelWheel(MeshBuilder& mesh) {
    for (const float side : {-kRimZ, kRimZ}) {
        mesh.Up(side).Group([&] {
            mesh.Torus(kRadius, 0.17f, Stripes(kRed, kCream), 16, 4).Torus(2.4f, 0.11f, kGold, 16, 3);
            mesh.Around(kGondolas, [&] { mesh.Rod({0, 0, 0}, {0, 0, kRadius}, 0.1f, kCream, 4); });
            // Multiplying by side, which is negative for one rim, moves the bulbs outwards on
            // both.
            BulbRing(mesh.Up(side * 0.25f), 16, kRadius);
        });
    }
    BulbRing(mesh.Up(kRimZ + 0.15f), kGondolas, 2.4f);
    mesh.Up(-1.4f).Cylinder(0.3f, 2.8f, kCream, 6).Up(1.35f).Cylinder(1, 0.15f, kRed, 12);
    Star(mesh.Up(1.6f).RotX(90), 0.85f);
}

void Sunflower(MeshBuilder& mesh) {
    const Outline petal{{0, 1}, {-0.62f, 2.3f}, {-0.5f, 3.4f}, {0, 4.6f}, {0.5f, 3.4f}, {0.62f, 2.3f}};
    mesh.Around(16, [&](int i) {
        // Neighbouring petals overlap, so they alternate between two depths 0.1 apart; in one
        // plane they would flicker. Both depths lie behind the rear rim position.
        mesh.Up(-kRimZ - 0.1f - 0.1f * (i % 2))
            .Extrude(petal, 0.08f, Glow(i % 2 ? kOrange.Mixed(kGold, 0.55f) : kGold));
    });
    // A rim is drawn at the front only; at the back the petals take its place.
    mesh.Up(kRimZ).Torus(kRadius, 0.11f, kLeaf, 16, 3);
    mesh.Up(kRimZ).Around(kGondolas, [&] { mesh.Rod({0, 0, 0}, {0, 0, kRadius}, 0.07f, kLeaf, 3); });
    mesh.Up(-1.4f)
        .Cylinder(0.3f, 2.8f, kLeaf, 6)
        .Up(1.35f)
        .Extrude(outline::Star(1.9f, 1.25f, 12), 0.06f, Glow(kLemon));
}

MeshPtr Wheel(Look look) {
    MeshBuilder mesh;
    // Stands the flat wheel up, so that it turns about z as the callback expects.
    mesh.RotX(-90).Group([&] {
        look == Look::Classic ? SteelWheel(mesh) : Sunflower(mesh);
        // The crossbars join the two rim positions at the full radius and are the bars from which
        // the gondolas hang. They use the same count and radius as the pivots, so the two
        // coincide.
        mesh.Around(kGondolas, [&] { mesh.Rod({0, -kRimZ, kRadius}, {0, kRimZ, kRadius}, 0.07f, kCream, 3); });
    });
    return mesh.Build();
}

Vehicle Gondola(Look look) {
    MeshBuilder shell, trim;
    // The origin of a gondola is its pivot and everything hangs below it, so a rotation swings it
    // from the bar. The rods end at height 0 for that reason.
    trim.MirrorX([&] { trim.Rod({0.78f, 0.6f - kHang, 0}, {0.3f, 0, 0}, 0.05f, kCream, 3); });
    // This placement is left waiting for the next shape, which is the Lathe of whichever look
    // follows.
    shell.Up(-kHang).Scaled(1, 1, 0.7f);
    if (look == Look::Themed) {
        shell.Lathe({{0.55f, 0}, {0.72f, 0.42f}, {0.86f, 0.42f}, {0.86f, 0.65f}, {0.7f, 0.65f}, {0.6f, 0.2f}}, kWhite,
                    8);

        return {shell.Build(), trim.Build(), {kRed, kTeal, kViolet, kPink, kBlue, kOrange}};
    }
    shell.Lathe({{0.5f, 0}, {0.85f, 0.3f}, {0.85f, 0.6f}, {0.72f, 0.6f}, {0.6f, 0.2f}}, kWhite, 8);
    shell.Up(-0.05f).Scaled(1, 1, 0.6f).Cone(0.5f, 0.35f, kWhite, 6);
    trim.Up(0.42f - kHang).Scaled(1, 1, 0.7f).Ring(0.8f, 0.94f, kCream, 8);
    return {shell.Build(), trim.Build()};
}

}  // namespace

ObjectPtr FerrisWheel(Look look) {
    RideModel ride("ferrisWheel");
    AddScenery(ride.Root(), "stand", Stand(look));
    Object& wheel = AddPart(ride.Root(), "wheel", Wheel(look), kAxle);

    const Vehicle gondola = Gondola(look);
    Parts gondolas;
    for (int i = 0; i < kGondolas; ++i) {
        // The first gondola hangs at the bottom, and the others follow at steps of 45 degrees.
        gondolas.push_back(&gondola.AddTo(wheel, i, Euler(0, 0, 360.0f * i / kGondolas) * Vec3(0, -kRadius, 0)));
    }
    AddSeats(ride, gondolas, {{{-0.31f, 0.15f - kHang, 0}, 180}, {{0.31f, 0.15f - kHang, 0}, 180}});

    ride.Animate([&wheel, gondolas](float t) {
        const float degrees = 360 * Cruise(t);
        wheel.SetLocalRotation(Euler(0, 0, degrees));
        for (Object* hanging : gondolas)
            hanging->SetLocalRotation(Euler(0, 0, 4 * Aloft(t) * ease::Wave(3 * t) - degrees));
    });
    return ride.Finish();
}

const Listing kFerrisWheel{"ST02", FerrisWheel};

}  // namespace velmora::rides
