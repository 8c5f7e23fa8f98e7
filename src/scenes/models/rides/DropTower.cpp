/*
 * Builds a drop tower in two looks, with a ring-shaped gondola that climbs and falls around it.
 * The tower is fixed scenery; gondola, chairs and riders move as one object. Height turns the
 * cycle time into a share of the climb, and the callback scales that to a real height and adds a
 * single turn. Rest height and climb are shared by both looks, so either tower must leave room for
 * the whole travel.
 */
#include "scenes/models/rides/Mechanism.h"
#include "scenes/models/rides/Rides.h"

namespace velmora::rides {
namespace {

constexpr int kSeats = 12;
constexpr float kSeatRadius = 2.15f;
constexpr float kRestHeight = 0.8f;
// The gondola's base travels from 0.8 to 7.1. The classic gondola is 1.5 tall, so at the top it
// just reaches 8.6, where the tower's crown begins.
constexpr float kClimb = 6.3f;

MeshPtr SteelTower() {
    MeshBuilder mesh;
    Fairground(mesh, kRed, Stripes(kCream, kSky));
    Backdrop(mesh, kGold);
    mesh.Up(kDeck).Cylinder(3.2f, 0.1f, Stripes(kGold, kInk), 24).Up(kDeck).Cylinder(2.8f, 0.2f, kSlate, 24);
    mesh.Cylinder(0.62f, 9, Gradient(kBlue, kSky), 8);
    mesh.Around(4, [&] {
        mesh.Beam({0.75f, 0, 0.75f}, {0.75f, 9, 0.75f}, 0.24f, kRed);
        for (int i = 0; i < 7; ++i) {
            // The side flips with each step, so every brace starts at the corner where the last
            // one ended and the seven form one zigzag. The last ends at 0.6 + 7 * 1.2 = 9, level
            // with the beams.
            const float side = i % 2 ? 0.75f : -0.75f, y = 0.6f + 1.2f * i;
            mesh.Rod({side, y, 0.75f}, {-side, y + 1.2f, 0.75f}, 0.1f, kCream, 3);
            Bulb(mesh.At(0.88f, y + 0.6f, 0.88f));
        }
    });
    mesh.Up(8.6f).Lathe({{0.9f, 0}, {1.45f, 0.4f}, {1.45f, 0.8f}}, kGold, 12);
    Canopy(mesh.Up(9.4f), 1.55f, 0.9f, kRed, kCream, 12);
    BulbRing(mesh.Up(9.45f), 12, 1.55f);
    Star(mesh.Up(10.45f), 0.55f);
    for (const float degrees : {110, 160, 255}) Bush(mesh.At(Polar(degrees, 4.2f, kDeck)), 0.55f);
    return mesh.Build();
}

void IceCream(MeshBuilder& mesh, Color flavour) {
    mesh.Group([&] {
        mesh.Lathe({{0.15f, 0}, {0.35f, 0.65f}, {0.55f, 1.3f}}, Checks(kBiscuit, kSand), 8)
            .Up(1.55f)
            .Sphere(0.65f, flavour, 7);
        mesh.Up(2.25f).Sphere(0.18f, kRed, 5);
    });
}

MeshPtr IceLolly() {
    MeshBuilder mesh;
    Fairground(mesh, kPink, Stripes(kCream, kMint));
    mesh.Up(kDeck).Extrude(outline::Rounded(outline::Star(3.9f, 2.5f, 7)), 0.08f, kRose);
    Sprinkles(mesh.Up(kDeck + 0.1f), 20, 2.7f);
    // The stick is 3.4 tall and the lowest slab starts at 3, so 0.4 of it is hidden inside.
    mesh.BevelBox({0.95f, 3.4f, 0.45f}, 0.15f, kSand);
    const Outline slab = outline::RoundedRect({2.5f, 1.2f}, 0.45f);
    const std::array flavours{kLime, kGold, kOrange, kPink};
    // Four slabs of 1.4 stacked from 3 end at 8.6. The tip starts at 8.5 and overlaps them by 0.1.
    // The loop indexes flavours, so count and array must agree.
    for (int i = 0; i < 4; ++i) mesh.Up(3 + 1.4f * i).Extrude(slab, 1.4f, flavours[i]);
    const Outline bittenTip{{-1.3f, 0},     {-1.3f, 1.3f}, {-1.05f, 1.9f}, {-0.5f, 2.2f}, {0.15f, 2.25f}, {0.15f, 1.8f},
                            {0.45f, 1.55f}, {0.6f, 1.15f}, {1, 1},         {1.3f, 1.1f},  {1.3f, 0}};
    mesh.Up(8.5f).Plate(bittenTip, 1.3f, kCocoa);
    mesh.MirrorZ([&] {
        // The drips alternate between 0.45 and 0.8 tall, which breaks up the straight lower edge
        // of the coating.
        mesh.Row(4, {0.6f, 0, 0},
                 [&](int i) { Egg(mesh.At(0, 8.5f, 0.56f), {0.3f, 0.45f + 0.35f * (i % 2), 0.14f}, kCocoa); });
        mesh.At(-0.45f, 9.45f, 0.67f).RotX(90).Group([&] { Sprinkles(mesh, 9, 0.55f); });
    });
    for (int i = 0; i < 5; ++i)
        IceCream(mesh.At(Polar(std::array{-65, -30, 30, 65, 135}[i], 4.2f, kDeck)), Nth(kPastels, i));
    return mesh.Build();
}

MeshPtr Gondola(Look look) {
    MeshBuilder mesh;
    if (look == Look::Classic) {
        // The profile ends at the point where it began, so the ring is closed all round and stays
        // hollow for the tower.
        mesh.Lathe({{1.2f, -0.15f}, {1.9f, -0.15f}, {1.75f, 1.2f}, {1.2f, 1.5f}, {1.2f, -0.15f}},
                   Bands(kNavy, kGold, 2), kSeats);
        BulbRing(mesh.Up(1.42f), kSeats, 1.52f);
    } else {
        mesh.Up(0.4f).Torus(1.65f, 0.5f, kBiscuit, kSeats, 5).Up(0.85f).Torus(1.6f, 0.42f, kPink, kSeats, 6);
        Sprinkles(mesh.Up(1.24f), 16, 1.6f);
    }
    mesh.Around(kSeats, [&](int i) {
        Chair(mesh.At(0, 0, kSeatRadius), Nth(look == Look::Classic ? kBrights : kPastels, i));
        mesh.Rod({-0.37f, 0.5f, kSeatRadius + 0.36f}, {0.37f, 0.5f, kSeatRadius + 0.36f}, 0.07f, kCream, 3);
    });
    return mesh.Build();
}

// A slow climb, a wait at the top, the fall, and one rebound.
float Height(float t) {
    // The climb takes 0.52 of the cycle and the fall only 0.12, with a wait between them from 0.52
    // to 0.64.
    const float climbed = ease::InOut(ease::Phase(t, 0, 0.52f));
    const float fallen = ease::InQuad(ease::Phase(t, 0.64f, 0.76f));
    // After the fall both terms stay at 1 and cancel, so only the rebounds remain: a quarter of
    // the climb, about 1.6 units, then a twentieth, about 0.3. The height ends at 0, ready for the
    // next cycle.
    return climbed - fallen + 0.25f * ease::Arc(ease::Phase(t, 0.76f, 0.91f)) +
           0.05f * ease::Arc(ease::Phase(t, 0.91f, 1));
}

}  // namespace

ObjectPtr DropTower(Look look) {
    RideModel ride("dropTower");
    AddScenery(ride.Root(), "tower", look == Look::Classic ? SteelTower() : IceLolly());
    Object& gondola = AddPart(ride.Root(), "gondola", Gondola(look));
    // The gondola is the one vehicle and holds all twelve seats, set at the radius of the chairs
    // plus 0.05.
    AddSeats(ride, {&gondola}, SeatsAround(kSeats, kSeatRadius + 0.05f, 0.1f, false));

    ride.Animate([&gondola](float t) {
        gondola.SetLocalPosition({0, kRestHeight + kClimb * Height(t), 0});
        // The turn ends at 0.6, after the climb but before the fall at 0.64, so riders drop
        // without spinning. Being a whole turn, it needs no unwinding.
        gondola.SetLocalRotation(Turn(ease::Phase(t, 0, 0.6f), 1));
    });
    return ride.Finish();
}

const Listing kDropTower{"ST01", DropTower};

}  // namespace velmora::rides
