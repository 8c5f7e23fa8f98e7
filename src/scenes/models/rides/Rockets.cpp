/*
 * Builds a ride whose ring of six ships climbs a mast and circles it on a slant, as rockets round
 * a launch pad or as saucers round a mothership. The collar carries the spokes and the spokes
 * carry the ships, so moving the collar moves the whole ring, and the ships add just their own
 * tilt or spin. The collar's rods and the spokes use the same count and orbit radius, which keeps
 * a ship at the end of each rod.
 */
#include "scenes/models/rides/Mechanism.h"
#include "scenes/models/rides/Rides.h"

namespace velmora::rides {
namespace {

constexpr int kShips = 6;
constexpr float kOrbit = 3.35f;
constexpr float kRestHeight = 1.05f;
constexpr float kLift = 3.3f;

void Planet(MeshBuilder& mesh, float height, float radius, Color color) {
    mesh.Group([&] {
        mesh.Cylinder(0.08f, height, kCream, 3);
        mesh.Up(height).RotZ(25).Group([&] {
            mesh.Sphere(radius, Bands(color, color.Lighter(0.35f)), 8)
                .Ring(radius * 1.25f, radius * 1.65f, Glow(kLemon), 12);
        });
    });
}

MeshPtr LaunchPad() {
    MeshBuilder mesh;
    Fairground(mesh, kRed, kNavy);
    // Steps of 77 degrees wind round the floor almost three times, while the distance cycles
    // through 2.5, 3.4 and 4.3. The stars look scattered, yet they come out the same in every
    // build.
    for (int i = 0; i < 14; ++i)
        mesh.At(Polar(77 * i, 2.5f + 0.9f * (i % 3), kDeck + 0.02f)).Floor(outline::Star(0.3f, 0.13f), Glow(kLemon));
    mesh.Up(kDeck).Cylinder(1.9f, 0.15f, Stripes(kGold, kInk), 16);
    mesh.Lathe({{0.7f, 0.5f}, {1, 2}, {1.08f, 3.2f}, {1.08f, 4.4f}}, Checks(kCream, kRed), 8);
    mesh.Lathe({{1.08f, 4.4f}, {1.08f, 6.3f}, {0.88f, 7.6f}}, kWhite, 8)
        .Up(7.6f)
        .Lathe({{0.9f, 0}, {0.55f, 1}, {0.06f, 1.9f}}, kRed, 8);
    Bulb(mesh.Up(9.6f), 0.22f);
    mesh.Around(4, [&] {
        // The extra 45 degrees puts the fins between the portholes, which keep to the four main
        // directions.
        Fin(mesh.RotY(45), {{0.8f, 0.9f}, {1, 3}, {1.75f, 1.7f}, {1.85f, 0.5f}}, 0.2f, kBlue);
        mesh.At(0, 6.5f, 0.85f)
            .RotX(85)
            .Cylinder(0.45f, 0.22f, kGold, 8)
            .At(0, 6.5f, 0.9f)
            .RotX(85)
            .Cylinder(0.32f, 0.22f, Glow(kWater), 8);
    });
    Planet(mesh.At(Polar(-52, 4.9f, kDeck)), 1.7f, 0.55f, kOrange);
    Planet(mesh.At(Polar(52, 4.9f, kDeck)), 2, 0.48f, kTeal);
    Planet(mesh.At(Polar(140, 4.9f, kDeck)), 1.2f, 0.42f, kPink);
    return mesh.Build();
}

MeshPtr Mothership() {
    MeshBuilder mesh;
    Fairground(mesh, kViolet, kLilac);
    for (int i = 0; i < 6; ++i) {
        const float radius = 0.45f + 0.15f * (i % 3);
        mesh.At(Polar(60 * i + 15, 2.6f + 1.3f * (i % 2), kDeck))
            .Lathe({{radius * 1.3f, 0}, {radius, 0.22f}, {radius * 0.7f, 0.04f}}, Bands(kLilac.Darker(0.06f), kViolet),
                   7);
    }
    mesh.Taper(1.5f, 0.55f, 6.6f, Glow(Gradient(kMint, kLime)), 12);
    mesh.Up(6.3f).Lathe({{0.7f, 0}, {2.3f, 0.55f}, {2.3f, 0.7f}, {1.2f, 1.15f}}, Stripes(kStone.Lighter(0.4f), kViolet),
                        16);
    BulbRing(mesh.Up(7.05f), 16, 2.25f);
    mesh.Up(7.4f).Taper(1.15f, 0.9f, 0.3f, kWater, 12);
    Egg(mesh.Up(8.35f), {0.95f, 0.78f, 0.8f}, kLime, 8);
    Eyes(mesh.At(0, 8.6f, -0.62f).RotY(180), 0.7f, 0.3f);
    mesh.MirrorX(
        [&] { Bulb(mesh.Rod({0.35f, 8.9f, 0}, {0.75f, 9.7f, 0}, 0.06f, kLime, 3).At(0.75f, 9.8f, 0), 0.22f, kPink); });
    for (const float degrees : {-52, 52, 140}) {
        // The three crystals of a cluster lean outwards and grow with i, to 1.1, 1.4 and 1.7.
        mesh.At(Polar(degrees, 4.7f, kDeck)).Around(3, [&](int i) {
            mesh.RotX(20).Lathe({{0.15f, 0}, {0.28f, 0.7f + 0.25f * i}, {0, 1.1f + 0.3f * i}},
                                Gradient(kViolet, kWater), 4);
        });
    }
    return mesh.Build();
}

MeshPtr Collar(Color color) {
    MeshBuilder mesh;
    mesh.Torus(2.05f, 0.17f, color, 18, 4).Around(kShips, [&] {
        // The rods start 0.7 from the axis, inside the wall of either mast along the whole climb,
        // so their inner ends stay hidden. The rocket is narrowest at the rest height, about 0.8,
        // and the mothership's beam at the top of the climb, about 0.87.
        mesh.Rod({0.7f, 0, 0}, {kOrbit, 0, 0}, 0.1f, kCream, 4);
    });
    BulbRing(mesh.Up(0.22f), 12, 2.05f);
    return mesh.Build();
}

Vehicle Rocket() {
    MeshBuilder shell, trim;
    trim.RotX(90).Lathe({{0.3f, -1.05f}, {0.5f, -0.5f}, {0.5f, 0.65f}}, kWhite, 8);
    trim.At(0, 0, -1.05f).RotX(-90).Lathe({{0.18f, 0}, {0.27f, 0.2f}, {0, 0.75f}}, Glow(Gradient(kLemon, kOrange)), 5);
    shell.RotX(90).Lathe({{0.52f, 0.62f}, {0.36f, 1.1f}, {0, 1.5f}}, kWhite, 8);
    // One fin stands upright and the other two point down to either side, 105 degrees away from
    // it.
    for (const float roll : {0, 105, -105})
        Fin(shell.RotZ(roll), {{-0.55f, 0.4f}, {-1, 0.9f}, {-1.35f, 0.95f}, {-1.05f, 0.25f}}, 0.1f, kWhite);
    return {shell.Build(), trim.Build()};
}

Vehicle Saucer() {
    MeshBuilder shell, trim;
    shell.Lathe({{0.4f, -0.35f}, {1.1f, 0}, {0.7f, 0.28f}}, kWhite, 10);
    trim.Up(0.25f).Taper(0.74f, 0.62f, 0.25f, Topped(kSky, kNavy), 10);
    BulbRing(trim.Up(0.1f), 7, 1.02f);
    return {shell.Build(), trim.Build()};
}

}  // namespace

// The whole ring of ships climbs the mast and orbits it on a slant.
ObjectPtr Rockets(Look look) {
    const bool classic = look == Look::Classic;
    RideModel ride("rockets");
    AddScenery(ride.Root(), "pad", classic ? LaunchPad() : Mothership());
    Object& collar = AddPart(ride.Root(), "collar", Collar(classic ? kGold : kTeal));
    const Parts ships = AddVehicles(AddSpokes(collar, kShips, kOrbit), classic ? Rocket() : Saucer());
    AddSeats(ride, ships, {{{0, 0.05f, 0.3f}}, {{0, 0.05f, -0.3f}}});

    ride.Animate([&collar, ships, classic](float t) {
        // The collar climbs from 1.05 to 1.05 + 3.3 = 4.35 when Aloft is 1.
        collar.SetLocalPosition({0, kRestHeight + kLift * Aloft(t), 0});
        // The spin on the right is applied first and the slant after it, about a level axis that
        // itself goes round once as t goes from 0 to 1. So the high side of the ring wanders round
        // the mast instead of being fixed to one ship. At 20 degrees a ship rises and falls by
        // about 3.35 * 0.34 = 1.15.
        collar.SetLocalRotation(AngleAxis(20 * Aloft(t), Polar(360 * t, 1)) * Turn(t, 2));
        // Rockets bank and raise their noses in step with Aloft. Saucers spin by t alone, against
        // the sense of the collar, even when Aloft is 0.
        for (Object* ship : ships)
            ship->SetLocalRotation(classic ? Euler(-10 * Aloft(t), 0, 20 * Aloft(t)) : Turn(t, -5));
    });
    return ride.Finish();
}

const Listing kRockets{"ST13", Rockets};

}  // namespace velmora::rides
