/*
 * Builds a fortune teller's place in two looks, with sitters who rise from the rug and float round
 * a table. The home, rug and table are fixed scenery. The object hovering over the table hangs
 * from the ride's root, while the mounts hang on spokes below an empty circle object centred on
 * the table. The callback turns that circle and then moves each mount up, down and to and fro
 * within it. Nearly everything is placed from kTable and kHome, which already include the deck's
 * height.
 */
#include "scenes/models/rides/Mechanism.h"
#include "scenes/models/rides/Rides.h"

namespace velmora::rides {
namespace {

constexpr int kSitters = 8;
// Rug, table, hovering vision and circle all take this as their centre, so moving it moves them
// together.
constexpr Vec3 kTable{0, kDeck, -1.65f};
constexpr Vec3 kHome{0, kDeck, 2.75f};
// Smaller than the rug's radius of 2.8, so the sitters start and land on it.
constexpr float kCircle = 2.1f;

void Moon(MeshBuilder& mesh) {
    mesh.Plate({{0.35f, 0.7f},
                {-0.25f, 0.62f},
                {-0.62f, 0.2f},
                {-0.58f, -0.35f},
                {-0.15f, -0.7f},
                {0.45f, -0.62f},
                {0.7f, -0.3f},
                {0.2f, -0.35f},
                {-0.12f, -0.05f},
                {-0.08f, 0.38f}},
               0.2f, Glow(kGold));
}

void Rug(MeshBuilder& mesh, Color color) {
    // The layers are 0.02 apart to keep them from flickering. Ring and star share one height,
    // which works because the star's points end at 2.4, inside the ring's inner edge at 2.55.
    mesh.At(kTable).Up(0.02f).Disc(2.8f, color, 16).At(kTable).Up(0.04f).Ring(2.55f, 2.7f, kGold, 16);
    mesh.At(kTable).Up(0.04f).Floor(outline::Star(2.4f, 1.1f, 8), color.Lighter(0.3f));
}

MeshPtr Tent() {
    MeshBuilder mesh;
    Fairground(mesh, kViolet, Stripes(kLilac, kLilac.Lighter(0.3f)));
    Rug(mesh, kNavy);
    mesh.At(kHome).Group([&] {
        mesh.Taper(2.05f, 1.85f, 3, Stripes(kViolet, kPink), 16);
        Canopy(mesh.Up(3), 2.35f, 1.7f, kViolet, kGold);
        BulbRing(mesh.Up(3.08f), 16, 2.35f);
        mesh.Up(4.2f).Lathe({{0.3f, 0}, {0.8f, 0.5f}, {0.6f, 1}, {0, 1.7f}}, Stripes(kTeal, kMint), 10);
        Moon(mesh.Up(6.5f));
        // The entrance is on the -z side of the home, which is the side where the table stands.
        mesh.At(0, 0, -1.95f).Plate({{-0.85f, 0}, {0, 2.4f}, {0.85f, 0}}, 0.3f, kInk);
        mesh.MirrorX([&] {
            mesh.Tube({{0, 2.5f, -2.1f}, {0.45f, 1.5f, -2.15f}, {0.95f, 0.9f, -2}, {0.95f, 0, -2}}, 0.17f, kGold, 4);
        });
    });
    mesh.MirrorX([&] {
        mesh.At(3.3f, kDeck, 1.5f).Group([&] {
            mesh.Cylinder(0.85f, 1.5f, Stripes(kTeal, kCream), 10);
            Canopy(mesh.Up(1.5f), 1.05f, 1.3f, kPink, kCream, 10);
            Star(mesh.Up(3.1f), 0.42f);
        });
        mesh.At(3.7f, kDeck, -0.9f).RotY(20).RotX(15).Group([&] {
            mesh.Box({0.95f, 1.5f, 0.1f}, kCream).At(0, 0.1f, -0.02f).Box({0.75f, 1.3f, 0.1f}, kNavy);
            Star(mesh.At(0, 0.75f, -0.08f), 0.33f);
        });
    });
    mesh.At(kTable).Lathe({{1, 0}, {0.9f, 0.3f}, {0.45f, 0.5f}, {0.45f, 0.8f}, {0.85f, 1.15f}}, Bands(kGold, kOrange),
                          10);
    return mesh.Build();
}

MeshPtr WizardsTower() {
    MeshBuilder mesh;
    Fairground(mesh, kNavy, Stripes(kStone, kStone.Lighter(0.25f)));
    Rug(mesh, kViolet);
    mesh.At(kHome).Group([&] {
        mesh.Lathe({{1.8f, 0}, {1.6f, 1}, {1.5f, 2}, {1.4f, 3}, {1.35f, 4}, {1.75f, 4.5f}, {1.75f, 5.6f}},
                   Checks(kStone, kStone.Darker(0.1f)), 10);
        // The gold band hugs the roof: at height 6 the roof's radius is 1.45 and the band's about
        // 1.52, so it stays just outside.
        mesh.Up(5.6f)
            .Lathe({{2.4f, 0}, {1.45f, 0.4f}, {0.55f, 2.7f}}, kBlue.Darker(0.15f), 10)
            .Up(5.98f)
            .Taper(1.52f, 1.36f, 0.42f, kGold, 10);
        // Leans the tip of the roof over. Its point comes out near x 0.63 and y 9.5, and the star
        // on the next line sits just beyond it, so angle, length and star must change together.
        mesh.Up(8.15f).RotZ(-25).Cone(0.6f, 1.5f, kBlue.Darker(0.15f), 10);
        Star(mesh.At(0.75f, 9.7f, 0), 0.45f);
        mesh.Around(5, [&](int i) {
            // The stars lie on the slope of the roof, which narrows by 0.9 over a rise of 2.3,
            // about 21 degrees. For the same reason a star that is 0.4 higher sits 0.16 further
            // in.
            Star(mesh.At(0, 6.9f + 0.4f * (i % 2), -1.14f + 0.16f * (i % 2)).RotX(21), 0.27f);
            mesh.At(0, 2.6f, -1.4f)
                .Plate({{-0.28f, 0}, {-0.28f, 0.6f}, {0, 0.9f}, {0.28f, 0.6f}, {0.28f, 0}}, 0.2f, Glow(kGold));
        });
        mesh.At(0, 0, -1.6f).Plate({{-0.55f, 0}, {-0.55f, 1.2f}, {0, 1.7f}, {0.55f, 1.2f}, {0.55f, 0}}, 0.45f, kCocoa);
        mesh.At(-2.3f, 0, -0.3f).Group([&] {
            mesh.Cylinder(0.85f, 2.9f, kStone, 8).Up(2.9f).Cone(1.15f, 1.9f, kViolet, 8);
            Moon(mesh.Up(5.2f).Scaled(0.7f));
        });
    });
    // Each box is 0.4 thick and starts 0.4 above the last, so the stack has no gaps; the turn of
    // 25 degrees makes it untidy.
    for (int i = 0; i < 4; ++i)
        mesh.At(3.1f, kDeck + 0.4f * i, 1.9f)
            .RotY(25 * i)
            .Box({1.5f, 0.4f, 1.1f}, Topped(kCream, Nth(kBrights, i + 3)));
    for (int i = 0; i < 4; ++i) {
        mesh.At(Polar(std::array{88, 106, 262, 280}[i], 4, kDeck))
            .Lathe({{0.25f, 0}, {0.45f, 0.35f}, {0.14f, 0.75f}, {0.18f, 1.1f}},
                   Glow(Gradient(Nth(kBrights, i + 2), kCream)), 6);
    }
    mesh.At(kTable).Lathe({{0.6f, 0}, {1.15f, 0.5f}, {0.9f, 1.1f}, {1.05f, 1.25f}, {0.85f, 1.25f}, {0.85f, 1.1f}}, kInk,
                          10);
    // The disc's radius of 0.86 reaches slightly into the inner wall at 0.85, so no gap shows
    // round its edge.
    mesh.At(kTable).Up(1.15f).Disc(0.86f, Glow(kLime), 10);
    return mesh.Build();
}

// What hovers over the table: the crystal ball, or the cauldron's bubbles.
MeshPtr Vision(Look look) {
    MeshBuilder mesh;
    if (look == Look::Classic) {
        mesh.Up(0.7f).Sphere(1.05f, Glow(Gradient(kViolet, kSky)), 14);
        Spot(mesh.Up(0.7f), {-0.5f, 1, -0.6f}, Vec3(1.06f), 0.22f, kWhite);
    } else {
        // The bubbles wind upwards and shrink from 0.42 to 0.17. The size falls by 0.05 each time,
        // so the count must stay below nine to keep it above zero.
        for (int i = 0; i < 6; ++i)
            mesh.At(Polar(130 * i, 0.45f, 0.38f * i)).Sphere(0.42f - 0.05f * i, Glow(Gradient(kLime, kLemon)), 6);
    }
    // At 1.3 from the middle the stars stay outside the ball, whose radius is 1.05.
    mesh.Around(3, [&](int i) { Star(mesh.At(0, 0.9f + 0.45f * i, 1.3f), 0.25f); });
    return mesh.Build();
}

Vehicle Mount(Look look) {
    MeshBuilder shell, trim;
    if (look == Look::Classic) {
        const Points weave{{0, 0.15f, -0.65f}, {0, 0, -0.35f}, {0, 0, 0.3f}, {0, 0.12f, 0.55f}, {0, 0.35f, 0.62f}};
        shell.Sweep(weave, {{-0.45f, 0}, {-0.45f, 0.07f}, {0.45f, 0.07f}, {0.45f, 0}}, kWhite);
        // The fringe follows the same path as the carpet, so it keeps to its curve. It is set at
        // 0.47, just outside the carpet's half width of 0.45.
        trim.MirrorX([&] { trim.At(0.47f, 0.04f, 0).Tube(weave, 0.07f, kGold, 3); });
    } else {
        trim.Rod({0, 0.25f, -0.4f}, {0, 0.4f, 0.8f}, 0.08f, kWood, 4);
        trim.At(0, 0.25f, -0.3f)
            .RotX(-90)
            .Lathe({{0.1f, 0}, {0.3f, 0.3f}, {0.26f, 0.65f}}, Stripes(kGold, kBiscuit), 8);
        // In this look only the cushion is in the white shell mesh; the broom's wood and straw are
        // trim with colours of their own.
        shell.BevelBox({0.65f, 0.25f, 0.6f}, 0.1f, kWhite);
    }
    return {shell.Build(), trim.Build()};
}

}  // namespace

// The sitters are lifted off the floor and float round the table.
ObjectPtr FortuneTeller(Look look) {
    RideModel ride("fortuneTeller");
    AddScenery(ride.Root(), "home", look == Look::Classic ? Tent() : WizardsTower());
    Object& vision = AddPart(ride.Root(), "vision", Vision(look));
    // An object without a mesh, there to be turned. It sits 0.06 above the deck, over the highest
    // layer of the rug.
    Object& circle = ride.Root().AddChild("circle", kTable + kUp * 0.06f);
    const Parts mounts = AddVehicles(AddSpokes(circle, kSitters, kCircle), Mount(look));
    AddSeats(ride, mounts, {{{0, 0.05f, 0}}});

    ride.Animate([&vision, &circle, mounts](float t) {
        vision.SetLocalPosition(kTable + kUp * (1.2f + Aloft(t)));
        // Two turns one way while the circle makes one the other way. Whole turns let both end as
        // they began.
        vision.SetLocalRotation(Turn(t, -2));
        circle.SetLocalRotation(Turn(t, 1));
        for (int i = 0; i < kSitters; ++i) {
            // Sitters are a quarter cycle apart, so eight of them make two full waves round the
            // circle, and sitters i and i + 4, who face each other, rise together. The division
            // has to be in floating point, or the first four would move as one.
            const float swell = 3 * t + i / 4.0f;
            // Aloft scales the whole height and not just the swell, so whenever it is 0 all mounts
            // are down on the rug, whatever their phase. At 1 they float between 0.8 and 1.8.
            mounts[i]->SetLocalPosition(kUp * (Aloft(t) * (1.3f + 0.5f * ease::Wave(swell))));
            // A quarter cycle ahead of the height, so a mount tilts most while it rises or sinks
            // fastest and is level at its highest and lowest points.
            mounts[i]->SetLocalRotation(Euler(-15 * Aloft(t) * ease::Wave(swell + 0.25f), 0, 0));
        }
    });
    return ride.Finish();
}

const Listing kFortuneTeller{"ST05", FortuneTeller};

}  // namespace velmora::rides
