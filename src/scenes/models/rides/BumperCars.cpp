/*
 * Builds a ride of twelve small cars on a round floor, as dodgems on a partly roofed rink or
 * ladybirds on a leaf patch. BumperCars picks the scenery and car for the look, gives each car one
 * seat and sets the motion. That motion keeps no state: DriveOf works out a car's place and
 * heading from its index and t alone, so any moment can be drawn on its own.
 */
#include "scenes/models/rides/Mechanism.h"
#include "scenes/models/rides/Rides.h"

namespace velmora::rides {
namespace {

constexpr int kCars = 12;
constexpr int kInnerCars = 4;

void Bolt(MeshBuilder& mesh) {
    mesh.Plate({{0.35f, 1}, {-0.55f, -0.15f}, {-0.05f, -0.15f}, {-0.35f, -1}, {0.55f, 0.2f}, {0.05f, 0.2f}}, 0.25f,
               Glow(kGold));
}

MeshPtr Rink() {
    MeshBuilder mesh;
    Fairground(mesh, kBlue, kNavy);
    for (int ring = 0; ring < 4; ++ring) {
        const Color light = kSlate.Lighter(0.35f), dark = kSlate.Lighter(0.1f);
        mesh.Up(kDeck + 0.02f)
            .Ring(1.1f * ring, 1.1f * (ring + 1), ring % 2 ? Stripes(light, dark) : Stripes(dark, light), 16);
    }
    mesh.Up(kDeck + 0.1f).Torus(4.5f, 0.2f, Stripes(kGold, kInk), 24, 4);
    // Only the back is roofed, so that the cars stay in view.
    for (int degrees = -75; degrees < 75; degrees += 10) {
        // There are fifteen panels of 10 degrees; the test gives blue for the first and each
        // second one after it, so both ends are blue.
        const Color color = (degrees + 75) % 20 ? kCream : kBlue;
        const auto edge = [&](int end, float radius, float y) { return Polar(degrees + 10 * end, radius, y); };
        mesh.Sheet({edge(0, 5.3f, 4.1f), edge(1, 5.3f, 4.1f), edge(1, 3.7f, 3.4f), edge(0, 3.7f, 3.4f)}, color);
        mesh.Sheet({edge(0, 3.7f, 3.4f), edge(1, 3.7f, 3.4f), edge(1, 3.7f, 3), edge(0, 3.7f, 3)}, Glow(color));
        Bulb(mesh.At(edge(0, 3.7f, 3.5f)));
    }
    for (int degrees = -75; degrees <= 75; degrees += 30) {
        mesh.At(Polar(degrees, 5.05f)).Cylinder(0.15f, 4, kRed, 5);
        Flag(mesh.At(Polar(degrees, 5.05f, 4)), 1.1f, kRed);
    }
    mesh.At(0, 5.1f, 4.6f).RotX(15).Group([&] {
        mesh.Plate(outline::Star(1.7f, 1.2f, 10), 0.2f, kRed).Plate(outline::Ellipse(Vec2(1.1f), 10), 0.3f, kNavy);
        Bolt(mesh.At(0, 0, -0.15f).Scaled(0.9f));
        BulbRing(mesh.RotX(90), 10, 1.7f);
    });
    return mesh.Build();
}

MeshPtr LeafPatch() {
    MeshBuilder mesh;
    Fairground(mesh, kWood, kCocoa.Lighter(0.15f));
    mesh.Up(kDeck + 0.02f).Around(8, [&](int i) {
        // Neighbouring leaves overlap, as each reaches 29 degrees to either side and they stand 45
        // apart, so every second one lies 0.02 higher to keep the surfaces from coinciding.
        mesh.Up(0.02f * (i % 2))
            .Floor(outline::Rounded({{0, 0}, {-1.9f, 3.4f}, {0, 5.4f}, {1.9f, 3.4f}}),
                   i % 2 ? kLime : kLime.Darker(0.12f));
        mesh.Up(0.05f).Ribbon({{0, 0, 0}, {0, 0, 4.4f}}, 0.1f, kLime.Lighter(0.45f));
    });
    for (int i = 0; i < 5; ++i)
        Flower(mesh.At(Polar(32 * i - 64, 4.8f, kDeck)), 3.8f - 0.6f * std::abs(i - 2), 1.3f,
               std::array{kPink, kCream, kGold}[i % 3]);
    for (int i = 0; i < 6; ++i) Frond(mesh.At(Polar(32 * i - 80, 4.9f, kDeck)).RotY(32 * i + 100).RotX(-62), 2.4f, 1);
    Toadstool(mesh.At(Polar(140, 4.8f, kDeck)), 0.75f, kOrange);
    return mesh.Build();
}

Vehicle Dodgem() {
    MeshBuilder shell, trim;
    shell.Up(0.15f)
        .BevelBox({0.9f, 0.42f, 1.3f}, 0.2f, kWhite)
        .At(0, 0.4f, -0.48f)
        .TaperedBox({0.8f, 0.5f, 0.28f}, {0.55f, 0.16f}, kWhite);
    shell.At(0, 1.85f, -0.58f).Sheet({{0, 0, 0}, {0, -0.18f, -0.55f}, {0, -0.36f, 0}}, kWhite);
    trim.Up(0.03f)
        .Extrude(outline::RoundedRect({1.14f, 1.54f}, 0.45f, 2), 0.22f, kInk)
        .At(0, 0.58f, 0.4f)
        .Disc(0.18f, kCream, 6);
    trim.At(0, 0.5f, -0.58f).Cylinder(0.04f, 1.4f, kCream, 3);
    trim.MirrorX([&] { Bulb(trim.At(0.24f, 0.42f, 0.62f), 0.12f); });
    return {shell.Build(), trim.Build()};
}

Vehicle Ladybird() {
    constexpr Vec3 kBack{0.62f, 0.58f, 0.72f};
    MeshBuilder shell, trim;
    shell.Up(0.12f).Scaled(kBack).Dome(1, kWhite, 10);
    trim.Up(0.12f).Around(6, [&] { Spot(trim, Polar(30, 1, 0.75f), Vec3(0.62f, 0.58f, 0.64f), 0.14f, kInk); });
    trim.At(0, 0.32f, 0.62f).Sphere(0.32f, kInk, 6);
    trim.MirrorX([&] {
        Bulb(trim.At(0.15f, 0.5f, 0.82f), 0.12f, kWhite);
        trim.Rod({0.1f, 0.55f, 0.65f}, {0.28f, 0.98f, 0.85f}, 0.04f, kInk, 3);
    });
    return {shell.Build(), trim.Build(), {kRed, kRed, kGold, kRed, kOrange, kRed}};
}

// Degrees and radius place the car on the rink; a heading equal to degrees faces away from the
// centre.
struct Drive {
    float degrees;
    float radius;
    float heading;
};

// Two packs circle against each other. Neighbours close up and rebound, and swerve from the knock.
Drive DriveOf(int car, float t) {
    // Cars 8 to 11 form the inner pack. Both packs hold an even number, so side alternates all the
    // way round; an odd pack would leave two neighbours pushed the same way.
    const bool inner = car >= kCars - kInnerCars;
    const float way = inner ? -1 : 1, side = car % 2 ? 1 : -1;
    const float gap = 360.0f / (inner ? kInnerCars : kCars - kInnerCars);
    // Taking asin of the wave makes it a zigzag: the cars move evenly, then turn back at once,
    // which reads as a knock. Outer cars are 45 degrees apart and each shifts by up to 0.21 * 45 =
    // 9.45, so a pair closes to about 26.
    const float shove = Aloft(t) * side * glm::asin(ease::Wave(3 * t + (inner ? 0.25f : 0))) / (kPi / 2);
    const float swerve = 4 * t + 0.37f * car;
    const float degrees = gap * car + way * 360 * Cruise(t) + 0.21f * gap * shove;
    // The quarter shift in the heading makes its wave follow the slope of the radius wave, so the
    // nose swings up to 38 degrees outwards while the car moves out, and inwards while it moves
    // in. With Aloft at 0 the car points along the circle.
    return {degrees, (inner ? 1.55f : 3.3f) + 0.4f * Aloft(t) * ease::Wave(swerve),
            degrees + way * (90 - 38 * Aloft(t) * ease::Wave(swerve + 0.25f))};
}

}  // namespace

ObjectPtr BumperCars(Look look) {
    const bool classic = look == Look::Classic;
    RideModel ride("bumperCars");
    AddScenery(ride.Root(), "rink", classic ? Rink() : LeafPatch());
    const Parts cars = AddVehicles(Parts(kCars, &ride.Root()), classic ? Dodgem() : Ladybird());
    AddSeats(ride, cars, {{{0, 0.25f, -0.1f}}});

    ride.Animate([cars](float t) {
        for (int i = 0; i < kCars; ++i) {
            const Drive drive = DriveOf(i, t);
            cars[i]->SetLocalPosition(Polar(drive.degrees, drive.radius, kDeck + 0.04f));
            cars[i]->SetLocalRotation(Euler(0, drive.heading, 0));
        }
    });
    return ride.Finish();
}

const Listing kBumperCars{"ST10", BumperCars};

}  // namespace velmora::rides
