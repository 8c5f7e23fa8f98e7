/*
 * Builds two attractions that have no vehicles, a fountain and a pond garden. Each public builder
 * has a helper bake the fixed scenery into one mesh, hangs it under the root of a RideModel, adds
 * the seats, and hands Animate a function of the run's time t that moves one child object. The
 * drawing helpers work at whatever placement the caller has already chained onto the MeshBuilder,
 * and Group holds that placement for several shapes.
 */
#include "scenes/models/rides/Mechanism.h"
#include "scenes/models/rides/Rides.h"

namespace velmora::rides {
namespace {

// Tied to the layout in Basins: four visitors stand at multiples of 90 degrees, and the four
// flower pots, at the same radius of 2.25, fill the diagonals between them.
constexpr int kVisitors = 4;

void Fish(MeshBuilder& mesh) {
    mesh.RotX(-55).Group([&] {
        Egg(mesh, {0.17f, 0.22f, 0.42f}, kGold);
        mesh.Sheet({{0, 0, -0.3f}, {0.3f, 0, -0.7f}, {-0.3f, 0, -0.7f}}, kOrange);
    });
}

MeshPtr Basins() {
    MeshBuilder mesh;
    mesh.Cylinder(2.6f, 0.12f, Stripes(kCream, kSand), 16);
    mesh.Lathe({{1.85f, 0}, {1.75f, 0.45f}, {1.9f, 0.5f}, {1.9f, 0.65f}, {1.6f, 0.65f}, {1.6f, 0.4f}},
               Topped(kStone, kCream), 16)
        .Up(0.5f)
        .Disc(1.62f, Glow(kWater), 16);
    mesh.Up(0.52f).Ring(1.1f, 1.22f, Glow(kSky), 16);
    for (int i = 0; i < 7; ++i) mesh.At(Polar(51 * i, 1.4f, 0.53f)).Disc(0.1f, Glow(kGold), 6);
    // x is a bowl's radius and y the height of its rim, from which the profile hangs down. Only
    // the widths scale with the radius, so the upper stem ends at 2.5 - 1.2 = 1.3, inside the
    // lower bowl.
    for (const Vec2 bowl : {Vec2(1.05f, 1.6f), {0.6f, 2.5f}}) {
        const float radius = bowl.x, rim = bowl.y;
        mesh.Up(rim).Lathe({{0.38f * radius, -1.2f}, {0.22f * radius, -0.5f}, {0.85f * radius, -0.25f}, {radius, 0}},
                           Topped(kStone.Lighter(0.4f), kCream), 12);
        mesh.Up(rim + 0.02f).Disc(radius * 0.84f, Glow(kWater), 12);
        mesh.Up(rim).Around(6, [&] {
            // Each jet falls 1.1 below its rim. The lower ones reach 1.6 - 1.1 = 0.5, the level of
            // the basin's water, and the upper ones come down at radius 0.9, within the lower
            // bowl's 1.05.
            mesh.Tube({{0, 0.03f, radius * 0.8f},
                       {0, 0, radius + 0.08f},
                       {0, -0.4f, radius + 0.24f},
                       {0, -1.1f, radius + 0.3f}},
                      0.06f, Glow(Gradient(kWhite, kWater)), 3);
        });
    }
    Fish(mesh.Up(3.05f).RotY(90));
    mesh.RotY(45).Around(4, [&] {
        mesh.At(0, 0.12f, 2.25f).Taper(0.22f, 0.32f, 0.35f, kOrange.Darker(0.1f), 6);
        Bush(mesh.At(0, 0.4f, 2.25f), 0.3f);
        Flower(mesh.At(0, 0.6f, 2.25f), 0.35f, 0.26f, kPink);
    });
    return mesh.Build();
}

void Flamingo(MeshBuilder& mesh) {
    mesh.Group([&] {
        mesh.Cylinder(0.035f, 0.7f, kOrange, 3);
        Egg(mesh.Up(0.85f), {0.36f, 0.22f, 0.22f}, kPink);
        mesh.Tube({{0.25f, 0.9f, 0}, {0.42f, 1.1f, 0}, {0.28f, 1.4f, 0}, {0.42f, 1.58f, 0}}, 0.075f, kPink, 4)
            .At(0.42f, 1.58f, 0)
            .RotZ(-120)
            .Cone(0.1f, 0.3f, kInk, 4);
    });
}

MeshPtr Oasis() {
    MeshBuilder mesh;
    mesh.Cylinder(2.6f, 0.12f, kCream, 16).Up(0.14f).Disc(2.42f, kLime, 16);
    mesh.At(0, 0.16f, 0.1f).Floor(outline::Rounded(outline::Star(1.9f, 1.1f, 4)), kSand);
    mesh.At(0, 0.18f, 0.1f).Floor(outline::Rounded(outline::Star(1.55f, 0.85f, 4)), Glow(kWater));
    mesh.At(-0.5f, 0.2f, -0.45f).Disc(0.26f, kLeaf, 7);
    Flamingo(mesh.At(0.3f, 0.15f, -0.2f));
    Flamingo(mesh.At(-0.45f, 0.15f, 0.5f).RotY(160));
    Palm(mesh.At(1.1f, 0.1f, 1.6f).RotY(-30), 3.2f);
    Palm(mesh.At(-1.2f, 0.1f, 1.6f).RotY(200), 2.5f);
    for (int i = 0; i < 3; ++i) Bush(mesh.At(Polar(55 * (i - 1), 2, 0.1f)), 0.42f, i == 1 ? kPink : kLeaf);
    // Odd flowers stand 0.4 further in, which staggers the row. The colour index runs 0, 4, 8, and
    // Nth wraps 8 to 2, so red, pink and blue take turns.
    for (int i = 0; i < 9; ++i)
        Flower(mesh.At(Polar(140 + 10 * i, 2.15f - 0.4f * (i % 2), 0.1f)), 0.35f, 0.24f, Nth(kBrights, i % 3 * 4));
    mesh.MirrorX([&] {
        mesh.At(1.85f, 0.14f, -0.3f)
            .Box({0.55f, 0.3f, 1.5f}, Topped(kWood, kBiscuit))
            .At(2.15f, 0.14f, -0.3f)
            .Box({0.1f, 0.8f, 1.5f}, kWood);
    });
    return mesh.Build();
}

MeshPtr Butterflies() {
    MeshBuilder mesh;
    mesh.Around(3, [&](int i) {
        mesh.At(1.3f, 1.7f + 0.25f * i, 0).MirrorX([&] {
            mesh.Sheet({{0, 0, 0}, {0.28f, 0.15f, 0.25f}, {0.24f, 0.15f, -0.2f}}, Glow(Nth(kBrights, i)));
        });
    });
    return mesh.Build();
}

}  // namespace

// Visitors stand round the basin and hop for joy at their wish.
ObjectPtr Fountain() {
    RideModel ride("fountain");
    AddScenery(ride.Root(), "basins", Basins());
    AddSpray(ride.Root(), {0.2f, 3.4f, 0}, 4.2f, 18, 45);
    Object& wishers = ride.Root().AddChild("wishers");
    AddSeats(ride, {&wishers}, SeatsAround(kVisitors, 2.25f, 0.12f, true));
    // The seats all hang on this one object, so everybody hops together, five times a run.
    ride.Animate([&wishers](float t) { wishers.SetLocalPosition(kUp * (0.3f * ease::Arc(glm::fract(5 * t)))); });
    return ride.Finish();
}

// Visitors rest on the benches while butterflies circle the pond.
ObjectPtr Garden() {
    RideModel ride("garden");
    AddScenery(ride.Root(), "oasis", Oasis());
    Object& butterflies = AddPart(ride.Root(), "butterflies", Butterflies());
    // The benches are centred on z = -0.3, so these seats lie 0.35 to either side of the middle.
    for (const float z : {-0.65f, 0.05f}) {
        for (const float side : {-1, 1}) ride.AddSeat(ride.Root(), {1.8f * side, 0.25f, z}, -90 * side);
    }
    ride.Animate([&butterflies](float t) {
        butterflies.SetLocalPosition(kUp * (0.15f * ease::Wave(8 * t)));
        butterflies.SetLocalRotation(Turn(t, 2));
    });
    return ride.Finish();
}

const Listing kFountain{"ST16", Fountain};
const Listing kGarden{"ST17", Garden};

}  // namespace velmora::rides
