#include "scenes/models/rides/Mechanism.h"
#include "scenes/models/rides/Rides.h"

namespace velmora::rides {
namespace {

constexpr int kPlanes = 6;
constexpr float kHubRadius = 1;
constexpr float kArmLength = 2.3f;

MeshPtr Airfield() {
    MeshBuilder mesh;
    Fairground(mesh, kBlue, Stripes(kLime, kLime.Darker(0.07f)));
    Backdrop(mesh, kRed);
    mesh.Up(kDeck + 0.02f)
        .Ring(2.4f, 4.2f, kSlate, 24)
        .Up(kDeck + 0.04f)
        .Ring(3.22f, 3.38f, Stripes(kCream, kSlate), 32);
    mesh.Taper(1.4f, 1.15f, 1.4f, Topped(kBlue, kCream), 12);
    mesh.Up(1.4f).Lathe({{0.9f, 0}, {0.84f, 0.7f}, {0.78f, 1.4f}, {0.72f, 2.1f}, {0.66f, 2.8f}}, Checks(kRed, kCream),
                        8);
    mesh.Up(4).Taper(0.7f, 1.35f, 0.45f, kCream, 8).Up(4.45f).Taper(0.95f, 1.2f, 1, Glow(Gradient(kBlue, kSky)), 8);
    mesh.Around(8, [&] { mesh.Rod({0, 4.45f, 0.97f}, {0, 5.45f, 1.22f}, 0.07f, kCream, 3); });
    mesh.Up(5.45f).Lathe({{1.35f, 0}, {1.35f, 0.15f}, {0.3f, 0.7f}}, Stripes(kRed, kCream), 8);
    BulbRing(mesh.Up(4.5f), 8, 1.35f);
    mesh.Up(6).Cylinder(0.07f, 1.4f, kCream, 4);
    mesh.Up(7.1f).RotZ(-100).Lathe({{0.3f, 0}, {0.25f, 0.4f}, {0.2f, 0.8f}, {0.13f, 1.3f}}, Bands(kOrange, kCream), 6);
    return mesh.Build();
}

Vehicle Biplane() {
    MeshBuilder shell, trim;
    const Outline wing = outline::RoundedRect({2.3f, 0.62f}, 0.28f, 2);
    shell.RotX(90).Lathe({{0.1f, -1.35f}, {0.44f, -0.55f}, {0.48f, 0.7f}, {0.36f, 1.1f}}, kWhite, 8);
    shell.At(0, 0.55f, 0.78f).Extrude(wing, 0.08f, kWhite);
    Fin(shell, {{-1.45f, 0}, {-1.5f, 0.75f}, {-1.2f, 0.75f}, {-0.85f, 0.1f}}, 0.1f, kWhite);
    trim.At(0, -0.25f, 0.5f).Extrude(wing, 0.08f, kCream).At(0, 0.08f, -1.25f).Box({1.15f, 0.07f, 0.38f}, kCream);
    trim.MirrorX([&] {
        trim.Rod({0.8f, -0.2f, 0.55f}, {0.8f, 0.55f, 0.75f}, 0.05f, kCream, 3)
            .At(0.75f, 0.65f, 0.78f)
            .Disc(0.2f, kCream, 6);
    });
    trim.At(0, 0, 1.1f).RotX(90).Cone(0.24f, 0.35f, kGold, 6);
    trim.At(0, 0, 1.22f).RotZ(40).Up(-0.6f).Box({0.18f, 1.2f, 0.05f}, kCocoa);
    return {shell.Build(), trim.Build()};
}

MeshPtr Meadow() {
    MeshBuilder mesh;
    Fairground(mesh, kGold, Stripes(kLime, kLime.Darker(0.07f)));
    mesh.Taper(1.35f, 0.85f, 2.4f, Stripes(kWood, kWood.Darker(0.12f)), 10);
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
    return {.trim = bee.Build()};
}

}  // namespace

// Planes circle a tower on arms that lift and dip one after another.
ObjectPtr PlaneRide(Look look) {
    const bool classic = look == Look::Classic;
    RideModel ride("planeRide");
    AddScenery(ride.Root(), "grounds", classic ? Airfield() : Meadow());

    Object& hub = ride.Root().AddChild("hub", {0, 1.05f, 0});
    const Parts arms = AddSpokes(hub, kPlanes, kHubRadius);
    const MeshPtr armMesh =
        MeshBuilder().Beam({0, 0, 0}, {kArmLength, -0.1f, 0}, 0.22f, classic ? kCream : kLeaf).Build();
    for (Object* arm : arms) arm->Add<MeshRenderer>(armMesh);
    const Parts planes = AddVehicles(arms, classic ? Biplane() : Bumblebee(), {kArmLength, 0, 0});
    AddSeats(ride, planes, {{{0, 0, 0.15f}}, {{0, 0, -0.5f}}});

    ride.Animate([&hub, arms, planes](float t) {
        hub.SetLocalRotation(Turn(t, 1));
        for (int i = 0; i < kPlanes; ++i) {
            const float swoop = 2 * t + i / 3.0f;
            const float lift = Aloft(t) * (28 + 17 * ease::Wave(swoop));
            arms[i]->SetLocalRotation(Euler(0, 0, lift));
            planes[i]->SetLocalRotation(Euler(-14 * Aloft(t) * ease::Wave(swoop + 0.25f), 0, -0.5f * lift));
        }
    });
    return ride.Finish();
}

}  // namespace velmora::rides
