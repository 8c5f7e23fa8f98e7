/*
 * Builds a boat that swings to and fro under an axle, as a galleon or as a banana. The frame
 * stands still, and the boat is a separate object whose origin is the pivot, so the animation is a
 * single rotation about z. The boats are modelled with the middle of the deck at the origin and
 * then lowered by kHang, and the seats are lowered by the same amount. Hull, benches and seats
 * take their height from one curve, so they stay together if it changes.
 */
#include "scenes/models/rides/Mechanism.h"
#include "scenes/models/rides/Rides.h"

namespace velmora::rides {
namespace {

constexpr Vec3 kPivot{0, 7.9f, 0.3f};
constexpr float kHang = 6.1f;  // from the pivot down to the middle of the deck
constexpr int kRows = 6;
constexpr float kRowPitch = 0.78f;

// How far the boat curves up at that distance from its middle.
float Sheer(float x) {
    // A circle of radius kHang round the pivot rises by about x * x / 12.2, or 0.082 * x * x, so
    // the deck nearly follows the path of the swing. At x = 3.4 it is 0.98 higher than in the
    // middle. Adjust the factor if kHang changes.
    return 0.085f * x * x;
}

float RowX(int row) {
    // The rows are centred on the boat, from -1.95 to 1.95. Their number is even, so no row lies
    // at 0, and the sign of x tells which half a row is in.
    return kRowPitch * (row - (kRows - 1) / 2.0f);
}

void Barrel(MeshBuilder& mesh) {
    mesh.Lathe({{0.33f, 0}, {0.43f, 0.3f}, {0.43f, 0.55f}, {0.33f, 0.85f}}, Bands(kWood, kCocoa), 7);
}

void Helm(MeshBuilder& mesh) {
    mesh.RotX(-80).Group([&] {
        mesh.Torus(1, 0.14f, kGold, 12, 4).Around(8, [&] { mesh.Rod({0, 0, 0}, {0, 0, 1.4f}, 0.1f, kWood, 3); });
        BulbRing(mesh, 8, 1.45f);
    });
}

MeshPtr Frame(Look look) {
    const bool classic = look == Look::Classic;
    MeshBuilder mesh;
    Fairground(mesh, classic ? kNavy : kLeaf,
               classic ? Stripes(kWater, kWater.Darker(0.06f)) : Stripes(kTeal.Lighter(0.3f), kTeal.Lighter(0.4f)));
    // The mirror plane goes through the pivot, not the middle of the stage, so both pairs of legs
    // are equally far from the boat.
    mesh.At(0, 0, kPivot.z).MirrorZ([&] {
        mesh.MirrorX([&] {
            const Vec3 foot{3.5f, kDeck, 1.9f}, top{0, kPivot.y, 1.2f};
            Points leg;
            for (int i = 0; i <= 6; ++i) leg.push_back(glm::mix(foot, top, i / 6.0f));
            mesh.Tube(leg, 0.2f, classic ? Bands(kRed, kCream) : Bands(kLime, kLeaf), 5)
                .At(foot)
                .Taper(0.55f, 0.4f, 0.4f, classic ? kGold : kWood, 6);
        });
        mesh.At(0, kPivot.y, 1.2f).RotX(90).Cylinder(0.42f, 0.3f, classic ? kGold : kCocoa, 8);
    });
    // The crest stands on the far legs, where it hides nothing.
    mesh.At(kPivot).At(0, 0.5f, 1.7f).Group([&] {
        // Helm returns nothing, so this is just a way to leave the group early.
        if (classic) return Helm(mesh);
        mesh.Around(7, [&] { Frond(mesh, 2.1f, 1); });
    });
    // The axle ends 1.5 from the pivot on either side, level with the outer faces of the wider
    // bosses, which start at 1.2 and are 0.3 thick.
    mesh.Rod(kPivot - kForward * 1.5f, kPivot + kForward * 1.5f, 0.22f, kCream);
    mesh.At(0, kDeck, -2.5f).Row(7, {0, 0, -0.5f}, [&](int i) {
        mesh.Box({1.7f, 0.85f - 0.11f * i, 0.46f}, Topped(kWood, kBiscuit));
    });
    if (classic) {
        mesh.MirrorX([&] { Flag(mesh.At(3, kDeck, 3.6f), 3.2f, kRed); });
        Barrel(mesh.At(1.5f, kDeck, -3.6f));
        Barrel(mesh.At(2.3f, kDeck, -3.2f));
        mesh.At(0, kDeck, 3.7f)
            .Scaled(1.8f, 0.4f, 1)
            .Dome(1.1f, kSand, 8)
            .At(0.6f, 0.7f, 3.5f)
            .BevelBox({1, 0.7f, 0.65f}, 0.15f, Topped(kWood, kGold));
        for (int i = 0; i < 5; ++i) mesh.At(Polar(72 * i + 20, 3.9f, kDeck + 0.02f)).Ring(0.25f, 0.38f, kWhite, 7);
    } else {
        for (const float degrees : {-25, 25, 150}) Bush(mesh.At(Polar(degrees, 4.2f, kDeck)), 0.7f);
        for (const float degrees : {130, 165, 245}) Flower(mesh.At(Polar(degrees, 4.3f, kDeck)), 0.7f, 0.5f, kRed);
    }

    return mesh.Build();
}

// Skins a cross-section, given as (z, y) for the widest place, along the boat.
void Hull(MeshBuilder& mesh, const Outline& section, const Paint& paint) {
    // Here x is a place along the boat and y the share of the full width there. The share narrows
    // the section and also draws its heights towards 0.4, so at both ends, where it is 0, the ring
    // shrinks to one point and closes the hull. At x = 3 the section point (0.95, 0.05) lands at z
    // = 0.95 * 0.55 = 0.52 and y = 0.765 + 0.2075 = 0.97.
    constexpr std::array<Vec2, 9> kWidths{
        {{-3.4f, 0}, {-3, 0.55f}, {-2.2f, 0.92f}, {-1.1f, 1}, {0, 1}, {1.1f, 1}, {2.2f, 0.92f}, {3, 0.55f}, {3.4f, 0}}};
    std::vector<Points> rings;
    for (const Vec2 station : kWidths) {
        Points& ring = rings.emplace_back();
        for (const Vec2 point : section) {
            ring.emplace_back(station.x, Sheer(station.x) + glm::mix(0.4f, point.y, station.y), point.x * station.y);
        }
    }
    mesh.Loft(rings, paint);
}

void Galleon(MeshBuilder& mesh) {
    Hull(mesh, {{0.95f, 0.05f}, {0.7f, -0.5f}, {0, -0.85f}, {-0.7f, -0.5f}, {-0.95f, 0.05f}}, Topped(kWood, kBiscuit));
    mesh.MirrorZ([&] {
        Hull(mesh, {{0.85f, 0.4f}, {1, 0.4f}, {0.96f, 0}, {0.85f, 0}}, Topped(kRed, kGold));
        mesh.Row(4, {1.1f, 0, 0}, [&](int i) {
            // The row is centred, so item i sits at 1.1 * (i - 1.5), and the curve must be read
            // there. A new count or spacing has to be changed here too.
            mesh.At(0, 0.1f + Sheer(1.1f * (i - 1.5f)), 0.95f).RotX(90).Taper(0.24f, 0.12f, 0.14f, kGold, 6);
        });
    });
    mesh.At(-2.8f, 0.5f, 0).TaperedBox({0.9f, 1.2f, 1.2f}, {1.1f, 1.45f}, Topped(kRed, kBiscuit));
    Bulb(mesh.At(-3.2f, 1.95f, 0), 0.26f);
    mesh.Rod({2.9f, 1, 0}, {4, 1.9f, 0}, 0.12f, kGold, 4)
        .Sheet({{3.9f, 1.85f, 0}, {1.1f, 3.6f, 0}, {2.3f, 1.9f, 0}}, Glow(kCream));

    // The mast is kHang high, so once the boat is lowered it ends at the pivot.
    mesh.Cylinder(0.12f, kHang, kCocoa, 5).Rod({-1.3f, 4.2f, -0.15f}, {1.3f, 4.2f, -0.15f}, 0.08f, kCocoa, 4);
    const Points belly{{0, 4.15f, -0.15f}, {0, 3.6f, -0.5f}, {0, 3, -0.58f}, {0, 2.4f, -0.35f}};
    mesh.Sweep(belly, {{-1.2f, -0.03f}, {-1.2f, 0.03f}, {1.2f, 0.03f}, {1.2f, -0.03f}}, kInk);
    mesh.At(0, 3.4f, -0.62f).Group([&] {
        mesh.Plate(outline::Ellipse({0.38f, 0.34f}, 8), 0.1f, Glow(kCream));
        mesh.MirrorX([&] {
            mesh.At(0.15f, 0, -0.04f)
                .Plate(outline::Ellipse(Vec2(0.1f), 5), 0.1f, kInk)
                .Rod({-0.55f, -0.35f, 0}, {0.55f, -0.75f, 0}, 0.08f, Glow(kCream), 3);
        });
    });
}

void Banana(MeshBuilder& mesh) {
    Hull(mesh,
         {{0.7f, 0.35f}, {1.1f, -0.05f}, {0.75f, -0.7f}, {0, -0.9f}, {-0.75f, -0.7f}, {-1.1f, -0.05f}, {-0.7f, 0.35f}},
         Stripes(Rgb(0xFFE23D), kGold));
    mesh.Tube({{3, 1.05f, 0}, {3.5f, 1.6f, 0}, {3.7f, 2.3f, 0}}, 0.2f, Gradient(kGold, kLeaf), 5)
        .At(3.7f, 2.3f, 0)
        .Sphere(0.24f, kCocoa, 5);
    mesh.At(-3.35f, 1.35f, 0).Sphere(0.24f, kCocoa, 5);
    mesh.Up(2.8f).Group([&] {  // a monkey hangs on for the ride
        // The arm starts 0.5 above the monkey's middle. Heights in this group count from 2.8, so
        // kHang - 2.8 is the pivot again.
        mesh.Sphere(0.72f, kWood).Rod({0, 0.5f, 0}, {0, kHang - 2.8f, 0}, 0.12f, kWood, 4);
        Egg(mesh.At(0, -0.15f, -0.4f), {0.52f, 0.42f, 0.42f}, kSand);
        Eyes(mesh.At(0, 0.28f, -0.58f).RotY(180), 0.42f, 0.17f);
        mesh.MirrorX([&] { Egg(mesh.At(0.8f, 0.1f, 0), {0.3f, 0.3f, 0.14f}, kSand); });
    });
}

MeshPtr Boat(Look look) {
    const bool classic = look == Look::Classic;
    MeshBuilder mesh;
    mesh.Up(-kHang).Group([&] {
        classic ? Galleon(mesh) : Banana(mesh);
        for (int row = 0; row < kRows; ++row) {
            // The backrest goes 0.36 further from the middle than its row, on whichever side that
            // is, so the riders in both halves face each other. For row 5 that is 1.95 + 0.36 =
            // 2.31.
            const float back = RowX(row) + std::copysign(0.36f, RowX(row));
            mesh.At(back, Sheer(back), 0).Box({0.12f, 0.62f, 1.35f}, classic ? kCocoa : Nth(kBrights, 2 * row));
        }
        mesh.MirrorZ([&] {
            mesh.MirrorX([&] { mesh.Rod({0, kHang, 0.6f}, {2.5f, 0.6f, 0.75f}, 0.06f, classic ? kCocoa : kLeaf, 4); });
        });
    });
    return mesh.Build();
}

}  // namespace

ObjectPtr SwingingShip(Look look) {
    RideModel ride("swingingShip");
    AddScenery(ride.Root(), "frame", Frame(look));
    Object& boat = AddPart(ride.Root(), "boat", Boat(look), kPivot);
    for (const float z : {-0.36f, 0.36f}) {
        // Seats are added from the ends first, then the two middle rows, then those between, and
        // one side of the boat is filled before the other. Keep this order if seats are looked up
        // by number.
        for (const int row : {0, 5, 2, 3, 1, 4}) {
            const float x = RowX(row);
            // Heights count from the pivot: row 5 gets 0.32 + 0.1 - 6.1 = -5.68. A heading of 90
            // turns +z to +x, so riders at negative x look towards the middle, away from their
            // backrests.
            ride.AddSeat(boat, {x, Sheer(x) + 0.1f - kHang, z}, x < 0 ? 90 : -90);
        }
    }

    ride.Animate([&boat](float t) { boat.SetLocalRotation(Euler(0, 0, 38 * Aloft(t) * ease::Wave(3 * t))); });
    return ride.Finish();
}

const Listing kSwingingShip{"ST08", SwingingShip};

}  // namespace velmora::rides
