/*
 * Builds a chair swing ride with twelve swings under a crown that rises, spins and sways. Scenery,
 * crown and swing are chosen by look, but both looks hang from the same hooks and run the same
 * callback. A swing is modelled with its hook at the origin and its seat kChain below, so one
 * rotation swings it out, and its seat is given by the same offset. The scenery stands still while
 * the crown carries the swings.
 */
#include "scenes/models/rides/Mechanism.h"
#include "scenes/models/rides/Rides.h"

namespace velmora::rides {
namespace {

constexpr int kSwings = 12;
constexpr float kHookRadius = 2.9f;
constexpr float kChain = 3.5f;
constexpr float kRestHeight = 4.3f;
constexpr float kLift = 2.6f;

MeshPtr Column() {
    MeshBuilder mesh;
    Fairground(mesh, kViolet, Stripes(kCream, kLilac));
    mesh.Up(kDeck + 0.02f).Floor(outline::Star(3.9f, 2.1f, 8), kGold);
    mesh.Lathe({{1.5f, 0}, {1.5f, 0.9f}, {1, 1.3f}, {0.7f, 2.6f}, {0.6f, 5.2f}}, Stripes(kTeal, kCream), 12);
    mesh.Up(1).Torus(1.4f, 0.15f, kPink, 12, 4).Up(2.6f).Torus(0.75f, 0.14f, kGold, 12, 4);
    BulbRing(mesh.Up(1.2f), 10, 1.4f);
    return mesh.Build();
}

MeshPtr Crown() {
    MeshBuilder mesh;
    // This sleeve hangs 3 below the crown and slides inside the column. With the crown at its
    // highest, 4.3 + 2.6 = 6.9, it still reaches down to 3.9, well below the column's top at 5.2,
    // so no gap opens. A greater kLift needs a longer sleeve here and in Cap.
    mesh.Up(-3).Cylinder(0.48f, 3, kGold, 8);
    mesh.Lathe({{2.7f, -0.1f}, {3.1f, 0.1f}, {3.2f, 0.85f}}, Stripes(kTeal, kCream), 24);
    mesh.Up(0.85f).Torus(3.2f, 0.12f, kGold, 24, 3);
    mesh.Up(0.85f).Lathe({{3.1f, 0}, {2.3f, 0.6f}, {1.1f, 0.95f}, {0.7f, 1.3f}}, Stripes(kViolet, kCream), 12);
    mesh.Up(2.1f).Lathe({{0.6f, 0}, {0.95f, 0.45f}, {0.6f, 0.9f}, {0, 1.35f}}, Stripes(kGold, kPink), 8);
    BulbRing(mesh.Up(1.05f), kSwings, 3.2f);
    mesh.Around(6, [&](int i) { Flag(mesh.At(0, 1.3f, 2.4f), 1, Nth(kBrights, i)); });
    Flag(mesh.Up(3.3f), 0.75f, kRed);
    return mesh.Build();
}

MeshPtr Stalk() {
    MeshBuilder mesh;
    Fairground(mesh, kWood, Stripes(kSand, kLemon));
    mesh.Lathe({{1.3f, 0}, {1.55f, 1}, {1.15f, 2.4f}, {0.8f, 5}}, kCream, 10);
    mesh.At(0, kDeck, -1.42f).Plate({{-0.4f, 0}, {-0.4f, 0.9f}, {0, 1.2f}, {0.4f, 0.9f}, {0.4f, 0}}, 0.3f, kWood);
    mesh.Around(5, [&] { mesh.At(0, 2.3f, 1).RotX(80).Cylinder(0.26f, 0.22f, Glow(kGold), 6); });
    for (int i = 0; i < 6; ++i) {
        Toadstool(mesh.At(Polar(std::array{-65, -40, 20, 60, 130, 165}[i], 4.3f, kDeck)), 0.75f - 0.2f * (i % 2),
                  i % 3 ? kRed : kOrange);
    }
    return mesh.Build();
}

MeshPtr Cap() {
    constexpr Vec3 kSize{3.5f, 2.4f, 3.5f};
    MeshBuilder mesh;
    mesh.Up(-3).Cylinder(0.72f, 3, kCream, 10).Up(-0.9f).Taper(1.25f, 0.72f, 0.6f, kCream, 10);
    mesh.Up(-0.1f)
        .Taper(2.9f, 3.5f, 0.35f, kSand, 20)
        .Up(0.25f)
        .Scaled(kSize)
        .Dome(1, Gradient(kRed.Darker(0.08f), kRed.Lighter(0.1f)), 20);
    // Seven copies are about 51 degrees apart, so the spots at 26 degrees fall midway between the
    // lower ones. The height of 0.27 is 0.02 more than the dome's, which lifts the discs clear of
    // its surface.
    mesh.Up(0.27f).Around(7, [&] {
        Spot(mesh, {0, 0.42f, 1}, kSize, 0.5f, kCream);
        Spot(mesh, Polar(26, 1, 1.3f), kSize, 0.42f, kCream);
    });
    Spot(mesh.Up(0.27f), kUp, kSize, 0.6f, kCream);
    return mesh.Build();
}

// Hangs from its origin.
Vehicle Swing(Look look) {
    MeshBuilder shell, trim;
    const bool classic = look == Look::Classic;
    trim.MirrorX([&] { trim.Rod({0.1f, 0, 0}, {0.4f, 0.3f - kChain, 0}, 0.045f, classic ? kCream : kLeaf, 3); });
    if (classic) {
        Chair(shell.Up(-kChain), kWhite);
        trim.Rod({-0.4f, 0.5f - kChain, 0.34f}, {0.4f, 0.5f - kChain, 0.34f}, 0.06f, kGold, 3);
        return {shell.Build(), trim.Build()};
    }
    // The profile climbs the outside, crosses the rim and goes down the inside, which leaves a
    // hollow for the rider.
    shell.Up(-kChain).Lathe({{0, -0.3f}, {0.42f, 0}, {0.55f, 0.45f}, {0.44f, 0.45f}, {0.3f, 0.1f}},
                            Bands(kWhite, kStone), 7);
    Frond(trim.At(0, 0.4f - kChain, -0.4f).RotY(180).RotX(-35), 0.8f, 0.6f);
    return {shell.Build(), trim.Build(), {kBiscuit, kOrange, kGold, kBiscuit, kOrange, kGold}};
}

}  // namespace

// The crown rises, spins and tilts, and the swings fly out from it.
ObjectPtr SkySwinger(Look look) {
    const bool classic = look == Look::Classic;
    RideModel ride("skySwinger");
    AddScenery(ride.Root(), "column", classic ? Column() : Stalk());
    Object& crown = AddPart(ride.Root(), "crown", classic ? Crown() : Cap());
    const Parts swings = AddVehicles(AddSpokes(crown, kSwings, kHookRadius), Swing(look));
    AddSeats(ride, swings, {{{0, 0.1f - kChain, 0.03f}}});

    ride.Animate([&crown, swings](float t) {
        crown.SetLocalPosition({0, kRestHeight + kLift * Aloft(t), 0});
        // The crown spins first and is then tilted about an axis that does not turn with it, so it
        // rocks from side to side by up to 5 degrees times the wave, however fast it spins.
        crown.SetLocalRotation(Euler(0, 0, 5 * Aloft(t) * ease::Wave(2 * t)) * Turn(t, 2));
        // One angle serves all the swings because x points outwards in each spoke's own frame. At
        // 40 degrees a seat moves out by 3.5 * 0.64 = 2.25, from 2.9 to about 5.15 from the axis.
        for (Object* swing : swings) swing->SetLocalRotation(Euler(0, 0, 40 * Aloft(t)));
    });
    return ride.Finish();
}

const Listing kSkySwinger{"ST04", SkySwinger};

}  // namespace velmora::rides
