/*
 * Builds a ride on which four planes circle a tower, in a classic and a themed dress. PlaneRide
 * picks scenery and vehicle by look, puts arms on a hub and planes on the arms, then hands over a
 * callback that works out their rotations from the time t. The meshes are built once, and the
 * callback changes nothing but rotations, so both looks share one motion.
 */
#include "scenes/models/rides/Mechanism.h"
#include "scenes/models/rides/Rides.h"

namespace velmora::rides {
namespace {

constexpr int kPlanes = 4;
constexpr float kHubRadius = 1;
constexpr float kArmLength = 2;

MeshPtr Airfield() {
    MeshBuilder mesh;
    Fairground(mesh, kBlue, Stripes(kLime, kLime.Darker(0.07f)));
    Backdrop(mesh, kRed);
    mesh.Up(kDeck + 0.02f)
        .Ring(2.2f, 4.3f, kSlate.Lighter(0.15f), 24)
        .Up(kDeck + 0.04f)
        .Ring(3.22f, 3.38f, Stripes(kCream, kSlate.Lighter(0.15f)), 32);
    mesh.Taper(1.3f, 1.05f, 1.4f, Topped(kBlue, kCream), 12);
    // A placement lasts for one shape, so each height counts from the ground and not from the
    // shape before. This part spans 1.4 to 4.2, the next overlaps it from 4 and ends at 4.45, and
    // the glowing one runs from there to 5.55, where the roof starts. Change one height and those
    // above must follow.
    mesh.Up(1.4f).Lathe({{0.9f, 0}, {0.84f, 0.7f}, {0.78f, 1.4f}, {0.72f, 2.1f}, {0.66f, 2.8f}}, Checks(kRed, kCream),
                        8);
    mesh.Up(4).Taper(0.66f, 1.1f, 0.45f, kCream, 8).Up(4.45f).Taper(0.8f, 1, 1.1f, Glow(Gradient(kBlue, kSky)), 8);
    mesh.Around(8, [&] { mesh.Rod({0, 4.45f, 0.82f}, {0, 5.55f, 1.02f}, 0.07f, kCream, 3); });
    mesh.Up(5.55f).Lathe({{1.08f, 0}, {1.08f, 0.15f}, {0.2f, 0.7f}}, kRed, 8);
    BulbRing(mesh.Up(4.5f), 8, 1.1f);
    mesh.Up(6).Cylinder(0.07f, 1.7f, kCream, 4);
    mesh.Up(7.5f).RotZ(-100).Lathe({{0.3f, 0}, {0.25f, 0.4f}, {0.2f, 0.8f}, {0.13f, 1.3f}}, Bands(kOrange, kCream), 6);
    return mesh.Build();
}

Vehicle Plane() {
    const Outline wing{{0, 1.05f}, {1.3f, 0.95f}, {1.55f, 0.6f}, {1.4f, 0.1f}, {0, -0.2f}};
    MeshBuilder shell, trim;
    shell.RotX(90).Lathe({{0.12f, -1.75f}, {0.48f, -0.85f}, {0.55f, 0.85f}, {0.48f, 1.15f}}, kWhite, 8);
    Fin(shell, {{-1.8f, 0}, {-1.95f, 0.95f}, {-1.6f, 0.95f}, {-1.15f, 0.2f}}, 0.12f, kWhite);
    shell.MirrorX([&] { shell.Extrude(wing, 0.14f, kWhite); });
    trim.MirrorX([&] {
        trim.At(1, 0.16f, 0.48f).Disc(0.24f, kCream, 8).At(0, 0.1f, -1.75f).Scaled(0.55f).Extrude(wing, 0.14f, kCream);
        trim.At(0.45f, -0.5f, 0.6f).RotZ(-90).Cylinder(0.2f, 0.14f, kInk, 6);
    });
    trim.At(0, 0, 1.1f).RotX(90).Lathe({{0.52f, 0}, {0.45f, 0.3f}, {0.2f, 0.33f}, {0, 0.65f}}, kCream, 8);
    trim.At(0, 0, 1.5f).RotX(90).Extrude(outline::Star(0.8f, 0.14f, 3), 0.05f, kCocoa);
    trim.At(0, 0.45f, 0.85f).RotX(-25).Box({0.55f, 0.35f, 0.05f}, Glow(kSky));
    return {shell.Build(), trim.Build(), {kRed, kGold, kBlue, kOrange}};
}

MeshPtr Meadow() {
    MeshBuilder mesh;
    Fairground(mesh, kGold, Stripes(kSky, kCream));
    mesh.Taper(1.35f, 0.85f, 2.4f, Stripes(kWood, kWood.Darker(0.12f)), 10);
    // A tier is 0.68 high but the next starts 0.66 above it, so they overlap by 0.02 and leave no
    // slit. The last ends at 2.4 + 0.66 * 4 + 0.68 = 5.72, and the flower on top is rooted just
    // inside it, at 5.6.
    for (int i = 0; i < 5; ++i) {
        const float radius = std::array{1.35f, 1.55f, 1.45f, 1.15f, 0.7f}[i];
        mesh.Up(2.4f + 0.66f * i)
            .Lathe({{radius - 0.25f, 0}, {radius, 0.33f}, {radius - 0.25f, 0.68f}},
                   i % 2 ? kOrange.Mixed(kGold, 0.6f) : kGold, 10);
    }
    mesh.At(0, 3.45f, -1.3f).RotX(-90).Cylinder(0.42f, 0.27f, kCocoa, 8);
    Flower(mesh.Up(5.6f), 1, 1, kPink);
    for (int i = 0; i < 5; ++i)
        Flower(mesh.At(Polar(35 * i - 70, 4.8f, kDeck)), 1.7f + i % 2, 0.8f, i % 2 ? kCream : kPink);
    for (int i = 0; i < 7; ++i)
        Flower(mesh.At(Polar(51 * i, 2 + i % 2 * 2.3f, kDeck)), 0.12f, 0.4f, i % 2 ? kCream : kRed);
    return mesh.Build();
}

Vehicle Bumblebee() {
    MeshBuilder bee;
    bee.RotX(90).Lathe({{0.2f, -1.15f}, {0.48f, -0.85f}, {0.6f, -0.5f}, {0.62f, -0.15f}, {0.58f, 0.2f}, {0.42f, 0.6f}},
                       Bands(kGold, kInk), 8);
    bee.At(0, 0, -1.15f).RotX(-90).Cone(0.18f, 0.4f, kInk, 4).At(0, 0.1f, 0.85f).Sphere(0.52f, kGold, 7);
    Eyes(bee.At(0, 0.28f, 1.2f), 0.44f, 0.2f);
    bee.MirrorX([&] {
        bee.Rod({0.15f, 0.5f, 0.9f}, {0.35f, 1, 1.1f}, 0.04f, kInk, 3).At(0.35f, 1, 1.1f).Sphere(0.12f, kInk, 4);
        bee.At(0.88f, 0.55f, -0.15f)
            .RotY(20)
            .RotZ(25)
            .Extrude(outline::Ellipse({0.55f, 0.36f}, 7), 0.04f, kSky.Lighter(0.5f));
    });
    // The finished bee is added to a second builder under the scale, which stretches its body,
    // eyes and wings together. It fills trim alone, so its colours are the ones painted above.
    return {.trim = MeshBuilder().Scaled(1, 1, 1.25f).Add(bee.Build()).Build()};
}

}  // namespace

// Planes circle a tower on arms that lift and dip one after another.
ObjectPtr PlaneRide(Look look) {
    const bool classic = look == Look::Classic;
    RideModel ride("planeRide");
    AddScenery(ride.Root(), "grounds", classic ? Airfield() : Meadow());

    Object& hub = ride.Root().AddChild("hub", {0, 1.1f, 0});
    const Parts arms = AddSpokes(hub, kPlanes, kHubRadius);
    const MeshPtr armMesh =
        MeshBuilder().Beam({0, 0, 0}, {kArmLength, -0.1f, 0}, 0.22f, classic ? kCream : kLeaf).Build();
    for (Object* arm : arms) arm->Add<MeshRenderer>(armMesh);
    const Parts planes = AddVehicles(arms, classic ? Plane() : Bumblebee(), {kArmLength, 0, 0});
    AddSeats(ride, planes, {{{0, 0.1f, 0.4f}}, {{0, 0.1f, -0.2f}}, {{0, 0.1f, -0.8f}}});

    ride.Animate([&hub, arms, planes](float t) {
        hub.SetLocalRotation(Turn(t, 1));
        for (int i = 0; i < kPlanes; ++i) {
            // The division must be in floats: the planes get offsets 0, 0.5, 1 and 1.5, where
            // whole numbers would give 0, 0, 1 and 1 and move them in pairs.
            const float swoop = 2 * t + i / 2.0f;
            const float lift = Aloft(t) * (24 + 16 * ease::Wave(swoop));
            arms[i]->SetLocalRotation(Euler(0, 0, lift));
            // The plane rides on the tilted arm, so rolling it back by 0.7 of lift leaves it 0.3
            // of the tilt. With Aloft and Wave at 1, the arm rises 40 degrees and the plane keeps
            // 12.
            planes[i]->SetLocalRotation(Euler(-14 * Aloft(t) * ease::Wave(swoop + 0.25f), 0, -0.7f * lift));
        }
    });
    return ride.Finish();
}

const Listing kPlaneRide{"ST00", PlaneRide};

}  // namespace velmora::rides
