/*
 * Builds a spinning ride out of meshes drawn in code and sets it turning. The Look picks the
 * colours of the grounds and tray, the centrepiece (Teapot or LayerCake) and the vehicle (Cup or
 * Cupcake), while the layout and motion stay the same. Teacups hangs the tray on the ride's root,
 * the cups on spokes of the tray and the seats on the cups, so the tray carries each cup round and
 * the cup needs just its own spin on top. Finish is called last, once the parts, seats and
 * animation are in place.
 */
#include "scenes/models/rides/Mechanism.h"
#include "scenes/models/rides/Rides.h"

namespace velmora::rides {
namespace {

constexpr int kCups = 6;
constexpr float kCircle = 3.05f;
constexpr float kTray = 0.2f;

void Strawberry(MeshBuilder& mesh, float size) {
    mesh.Scaled(size).Group([&] {
        mesh.Lathe({{0.5f, 0}, {0.9f, 0.5f}, {0.7f, 1.3f}, {0, 2}}, kRed, 6)
            .Up(0.1f)
            .Floor(outline::Star(1.3f, 0.5f), kLeaf);
    });
}

MeshPtr Grounds(Look look) {
    MeshBuilder mesh;
    Fairground(mesh, look == Look::Classic ? kTeal : kPink, kCream);
    Backdrop(mesh, look == Look::Classic ? kPink : kTeal);
    return mesh.Build();
}

void Teapot(MeshBuilder& mesh) {
    constexpr Vec3 kBelly{1.5f, 1.25f, 1.5f};
    mesh.Lathe({{1.3f, 0}, {1.2f, 0.3f}, {0.6f, 0.6f}, {0.6f, 1.1f}, {1.4f, 1.4f}}, Stripes(kGold, kCream), 12);
    Egg(mesh.Up(2.45f), kBelly, kPink, 12);
    mesh.Up(2.45f).Around(8, [&](int i) { Spot(mesh, {0, i % 2 ? 0.6f : 0.05f, 1}, kBelly, 0.27f, kCream); });
    mesh.Up(3.45f)
        .Lathe({{0.95f, 0}, {0.95f, 0.15f}, {0.6f, 0.45f}, {0.15f, 0.6f}}, Bands(kGold, kCream, 1), 12)
        .Up(4.25f)
        .Sphere(0.3f, kGold, 6);
    mesh.Tube({{1.2f, 2.1f, 0}, {1.9f, 2.4f, 0}, {2.15f, 3.2f, 0}, {2.6f, 3.55f, 0}}, 0.28f, kCream);
    mesh.Tube({{-1.1f, 3.1f, 0}, {-1.9f, 3.4f, 0}, {-2.4f, 2.9f, 0}, {-2.2f, 2.2f, 0}, {-1.2f, 1.9f, 0}}, 0.18f, kGold,
              5);
    // Three puffs rise from the spout, each higher, larger and curling further back: x is 2.75,
    // 2.65 and 2.35, y is 4, 4.55 and 5.1, and the size is 0.22, 0.3 and 0.38.
    for (int i = 0; i < 3; ++i)
        mesh.At(2.75f - 0.2f * i * i / 2, 4 + 0.55f * i, 0).Rock(0.22f + 0.08f * i, Glow(kWhite), i);
}

void LayerCake(MeshBuilder& mesh) {
    for (int tier = 0; tier < 3; ++tier) {
        const float radius = 1.6f - 0.42f * tier;
        mesh.Up(1.15f * tier).Group([&] {
            mesh.Cylinder(radius, 1.1f, std::array{kCocoa, kPink, kMint}[tier], 12);
            Canopy(mesh.Up(1.1f), radius + 0.04f, 0.1f, kCream, kCream, 12);
            // The top tier gets no berries, since the candle stands there.
            if (tier < 2) mesh.Around(6, [&] { Strawberry(mesh.At(0, 1.13f, radius - 0.2f), 0.22f); });
        });
    }
    // 3.4 is the top of the third tier: two steps of 1.15 plus its own height of 1.1. If the tiers
    // change, the candle and its flame have to move with them.
    mesh.Up(3.4f).Lathe({{0.16f, 0}, {0.16f, 0.35f}, {0.16f, 0.7f}, {0.16f, 1.05f}}, Bands(kBlue, kCream), 6);
    mesh.Up(4.5f).Lathe({{0, 0}, {0.25f, 0.25f}, {0, 0.85f}}, Glow(Gradient(kOrange, kLemon)), 6);
}

MeshPtr Tray(Look look) {
    const bool classic = look == Look::Classic;
    MeshBuilder mesh;
    mesh.Cylinder(4.3f, kTray, classic ? Stripes(kTeal, kTeal.Lighter(0.2f)) : Stripes(kCocoa, kWood), 24);
    // Raised 0.02 above the tray's top, so that the two faces do not share a plane and flicker.
    mesh.Up(kTray + 0.02f).Floor(outline::Rounded(outline::Star(2.9f, 1.6f, kCups), 1), classic ? kMint : kRose);
    mesh.Up(kTray).Group([&] { classic ? Teapot(mesh) : LayerCake(mesh); });
    return mesh.Build();
}

Vehicle Cup() {
    MeshBuilder shell, trim;
    shell.Lathe({{0.45f, 0.1f}, {0.85f, 0.45f}, {1, 1}, {0.88f, 1}, {0.7f, 0.55f}}, kWhite, 10);
    shell.Tube({{0.92f, 0.85f, 0}, {1.3f, 1, 0}, {1.45f, 0.65f, 0}, {0.78f, 0.35f, 0}}, 0.12f, kWhite, 4);
    trim.Taper(0.8f, 1.2f, 0.14f, kCream, 10).Up(1.02f).Ring(0.88f, 1, kCream, 10);
    trim.Around(5, [&] { trim.At(0, 0.72f, 0.94f).RotX(105).Disc(0.15f, kCream, 6); });
    return {shell.Build(), trim.Build()};
}

Vehicle Cupcake() {
    MeshBuilder icing, trim;
    trim.Taper(0.72f, 1, 0.7f, Stripes(kCream, kBiscuit), 16);
    icing.Up(0.8f).Torus(0.85f, 0.28f, kWhite, 9, 5);
    icing.At(0.8f, 0.95f, 0)
        .Lathe({{0.45f, 0}, {0.45f, 0.2f}, {0.28f, 0.32f}, {0.3f, 0.48f}, {0.08f, 0.7f}}, kWhite, 6);
    trim.At(0.8f, 1.75f, 0).Sphere(0.22f, kRed, 6);
    Sprinkles(trim.Up(1.08f).Scaled(0.8f), 10, 1.06f);
    return {icing.Build(), trim.Build(), kPastels};
}

}  // namespace

// The tray turns one way and every cup spins on it, each at a pace of its own.
ObjectPtr Teacups(Look look) {
    RideModel ride("teacups");
    AddScenery(ride.Root(), "grounds", Grounds(look));
    Object& tray = AddPart(ride.Root(), "tray", Tray(look), {0, kDeck, 0});
    // The lift of kTray stands the vehicles on the tray's top instead of at its base.
    const Parts cups =
        AddVehicles(AddSpokes(tray, kCups, kCircle), look == Look::Classic ? Cup() : Cupcake(), kUp * kTray);
    AddSeats(ride, cups, SeatsAround(2, 0.42f, 0.55f, true));

    ride.Animate([&tray, cups](float t) {
        tray.SetLocalRotation(Turn(t, 1));
        // Cups three apart share a pace: 0 and 3 get -4, 1 and 4 get 2, 2 and 5 get -3. Neighbours
        // therefore differ. The rotation is set from t, not added up from frame to frame, so it
        // cannot drift.
        for (int i = 0; i < kCups; ++i) cups[i]->SetLocalRotation(Turn(t, std::array{-4, 2, -3}[i % 3]));
    });
    return ride.Finish();
}

const Listing kTeacups{"ST09", Teacups};

}  // namespace velmora::rides
