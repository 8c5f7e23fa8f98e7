/*
 * Builds a carousel whose turntable carries twelve steeds. The steeds hang on spokes below the
 * turntable object, so its single rotation takes them round together with the poles in its mesh,
 * and the callback has only to add each steed's own bob and tilt. The classic roof is part of the
 * turning mesh; the themed look has a plainer turning roof and sets a rainbow above it in the
 * fixed grounds.
 */
#include "scenes/models/rides/Mechanism.h"
#include "scenes/models/rides/Rides.h"

namespace velmora::rides {
namespace {

constexpr int kMounts = 12;
constexpr float kCircle = 3.55f;
constexpr float kFloor = 0.3f;
// Counted from the turntable's base. Grounds adds kDeck to it, because its mesh starts at the
// ground while the turntable is placed on the deck.
constexpr float kEaves = 4.3f;

void BigTop(MeshBuilder& mesh) {
    Canopy(mesh, 3.75f, 1.9f, kRed, kCream, 24);
    mesh.Up(0.05f).Torus(3.72f, 0.13f, kGold, 24, 3);
    mesh.Up(1.15f).Cylinder(0.8f, 0.75f, Stripes(kGold, kBlue), 12);
    Canopy(mesh.Up(2), 1.15f, 0.9f, kRed, kCream, 12);
    Flag(mesh.Up(2.8f), 1.1f, kBlue);
}

void Rainbow(MeshBuilder& mesh) {
    // Each band's radius is 0.3 less than the one before, from 2.7 down to 1.5, which matches the
    // 0.3 thickness of the profile, so the bands touch. The colour array is indexed by band and
    // must hold as many entries as the loop has turns.
    for (int band = 0; band < 5; ++band) {
        Points bow;
        // Ten points, 20 degrees apart, cover the half circle from 0 to 180.
        for (int i = 0; i <= 9; ++i) bow.push_back(Euler(0, 0, 20 * i) * Vec3(2.7f - 0.3f * band, 0, 0));
        mesh.Up(0.4f).Sweep(bow, outline::RoundedRect({0.7f, 0.3f}, 0, 1),
                            std::array{kPink, kOrange, kLemon, kMint, kBlue}[band]);
    }
    mesh.MirrorX([&] { Cloud(mesh.At(2.1f, 0.3f, 0), 0.85f); });
    Star(mesh.Up(3.75f), 0.6f);
}

MeshPtr Grounds(Look look) {
    MeshBuilder mesh;
    Fairground(mesh, look == Look::Classic ? kRed : kPink, look == Look::Classic ? kSand : kSky);
    if (look == Look::Themed) {
        for (const float degrees : {-70, 70, 145}) Cloud(mesh.At(Polar(degrees, 4.75f, kDeck)).RotY(degrees), 0.6f);
        // The roof turns under it, so it is never seen edge on.
        mesh.Up(kDeck + kEaves).Group([&] { Rainbow(mesh); });
    }
    return mesh.Build();
}

MeshPtr Turntable(Look look) {
    const bool classic = look == Look::Classic;
    MeshBuilder mesh;
    mesh.Cylinder(4.25f, kFloor, classic ? Stripes(kWood, kBiscuit) : Stripes(kWater, kSky), 24);
    mesh.Lathe({{1.6f, 0}, {1.6f, 0.9f}, {1.2f, 1.1f}, {1.2f, kEaves}},
               classic ? Stripes(kBlue, kCream) : Stripes(kMint, kCream), 12);
    BulbRing(mesh.Up(1.1f), 8, 1.55f);
    // The poles belong to the turntable's mesh, so they go round with the steeds but do not bob
    // with them.
    mesh.Around(kMounts, [&] { mesh.At(kCircle, 0, 0.35f).Cylinder(0.065f, kEaves, kGold, 4); });
    BulbRing(mesh.Up(kEaves + 0.22f), kMounts, 3.72f);
    mesh.Up(kEaves).Group([&] { classic ? BigTop(mesh) : Canopy(mesh, 3.75f, 1, kRose, kCream); });
    return mesh.Build();
}

// The coat is trim, so that every steed is white under a saddle and mane of its own colour.
Vehicle Steed(Look look) {
    // Parts of the steed that take its own colour go into tack, the first mesh of the vehicle;
    // parts with fixed colours go into coat, the second.
    MeshBuilder tack, coat;
    Egg(coat, {0.34f, 0.33f, 0.66f}, kWhite);
    coat.Beam({0, 0.05f, 0.35f}, {0, 0.75f, 0.62f}, 0.3f, kWhite)
        .Beam({0, 0.82f, 0.5f}, {0, 0.58f, 1.02f}, 0.29f, kWhite);
    coat.MirrorX([&] {
        coat.Tube({{0.18f, -0.1f, 0.35f}, {0.18f, -0.25f, 0.75f}, {0.18f, -0.6f, 0.7f}}, 0.11f, kWhite, 3);
        coat.Rod({0.18f, -0.05f, -0.35f}, {0.18f, -0.7f, -0.68f}, 0.12f, kWhite, 3);
        coat.At(0.15f, 0.78f, 0.68f).RotZ(-90).Disc(0.06f, kInk, 4);
    });
    tack.At(0, -0.05f, -0.1f).TaperedBox({0.74f, 0.4f, 0.55f}, {0.5f, 0.5f}, kWhite);
    Fin(tack, {{0.15f, 0.25f}, {0.25f, 0.85f}, {0.6f, 1.08f}, {0.55f, 0.6f}}, 0.14f, kWhite);
    tack.At(0, -0.35f, -0.9f).RotX(30).Cone(0.2f, 0.7f, kWhite, 4);
    if (look == Look::Classic) return {tack.Build(), coat.Build()};

    // The horn keeps its gold by going into the coat, while the wings go into the tack and are
    // tinted with the saddle.
    coat.At(0, 0.85f, 0.72f).RotX(35).Cone(0.1f, 0.7f, Glow(kGold), 4);
    tack.MirrorX([&] {
        tack.Sheet({{0.28f, 0.1f, 0.35f}, {0.8f, 0.65f, 0.1f}, {0.9f, 0.7f, -0.55f}, {0.3f, 0.1f, -0.2f}}, kWhite);
    });
    return {tack.Build(), coat.Build(), {kPink, kViolet, kTeal, kGold, kPink, kBlue}};
}

}  // namespace

ObjectPtr Carousel(Look look) {
    RideModel ride("carousel");
    AddScenery(ride.Root(), "grounds", Grounds(look));
    Object& turntable = AddPart(ride.Root(), "turntable", Turntable(look), {0, kDeck, 0});
    const Parts steeds = AddVehicles(AddSpokes(turntable, kMounts, kCircle), Steed(look));
    AddSeats(ride, steeds, {{{0, 0.1f, -0.12f}}});

    // The turntable is captured by reference, which names the object in the ride and not a local;
    // the list of steeds is a local and is therefore copied.
    ride.Animate([&turntable, steeds](float t) {
        turntable.SetLocalRotation(Turn(t, 1));
        for (int i = 0; i < kMounts; ++i) {
            // The half step puts neighbours in opposite phase: 0, 0.5, 1 and so on. The division
            // must be in floating point, since whole numbers would set all steeds bobbing in step.
            const float stride = 4 * Cruise(t) + i / 2.0f;
            // Steeds move between 1.03 and 1.67. At stride 0 or 0.5 a sine is 0, so at the start
            // they all stand level at 1.35.
            steeds[i]->SetLocalPosition({0, 1.35f + 0.32f * ease::Wave(stride), 0});
            // The quarter cycle makes the tilt greatest as a steed passes its middle height, and
            // zero at the top and bottom of its stroke. Aloft scales the tilt over the ride.
            steeds[i]->SetLocalRotation(Euler(-9 * Aloft(t) * ease::Wave(stride + 0.25f), 0, 0));
        }
    });
    return ride.Finish();
}

const Listing kCarousel{"ST07", Carousel};

}  // namespace velmora::rides
