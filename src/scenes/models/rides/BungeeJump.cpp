/*
 * Builds a bungee ride in one of two looks and animates eight jumpers on stretching cords. The
 * scenery is one fixed mesh, while a ring of pads under the ride's root carries the parts that
 * move. Scenery and animation share the same reach and hook height, so the cords end where the
 * drawn hooks are. For each frame the callback gives a jumper its own delayed time, asks Height
 * how far up it is, and sets jumper and cords from that one value.
 */
#include "scenes/models/rides/Mechanism.h"
#include "scenes/models/rides/Rides.h"

namespace velmora::rides {
namespace {

// The loop in the callback indexes both the jumpers and the cords up to this count, so the two
// lists must stay this long.
constexpr int kJumpers = 8;
constexpr float kReach = 3.45f;
constexpr float kHookHeight = 8;
constexpr float kPadHeight = 0.75f;
constexpr float kHarness = 0.45f;  // the height on a rider at which the cords hold

MeshPtr Mast() {
    MeshBuilder mesh;
    Fairground(mesh, kOrange, Stripes(kSky, kCream));
    mesh.Taper(1.4f, 1.2f, 0.8f, Topped(kNavy, kGold), 8);
    mesh.Lathe({{0.7f, 0},
                {0.65f, 1.8f},
                {0.6f, 2.8f},
                {0.55f, 3.8f},
                {0.5f, 4.8f},
                {0.45f, 5.8f},
                {0.4f, 6.8f},
                {0.35f, 8.6f}},
               Bands(kOrange, kCream), 8);
    Canopy(mesh.Up(8.6f), 0.95f, 0.9f, kOrange, kCream, 8);
    Flag(mesh.Up(9.4f), 1.1f, kBlue);
    mesh.Up(5.4f).Torus(0.6f, 0.22f, kNavy, 8, 4);
    mesh.Around(kJumpers, [&](int i) {
        const Color color = Nth(kBrights, i % 4);
        mesh.Tube({{0, 5.4f, 0.5f}, {0, 6.9f, 1.2f}, {0, 7.8f, 2.3f}, {0, kHookHeight + 0.1f, kReach}}, 0.14f, color,
                  4);
        // The crossbar lies at kHookHeight itself, because that is the height to which the
        // callback stretches the cords.
        mesh.Rod({0, 8.4f, 0.3f}, {0, 7.85f, 2.3f}, 0.04f, kCream, 3)
            .Rod({-0.45f, kHookHeight, kReach}, {0.45f, kHookHeight, kReach}, 0.1f, kCream, 4);
        Bulb(mesh.At(0, kHookHeight + 0.3f, kReach), 0.2f);
        mesh.At(0, kDeck, kReach).Taper(1.05f, 0.95f, 0.38f, color, 10).At(0, kPadHeight, kReach).Disc(0.7f, kNavy, 10);
    });
    return mesh.Build();
}

MeshPtr GiantPalm() {
    MeshBuilder mesh;
    Fairground(mesh, kTeal, kWater);
    mesh.Up(kDeck).Mound(outline::Rounded(outline::Star(2.7f, 1.9f, 5), 1), {{0.2f, 0, kSand}, {-0.4f, 0.35f, kSand}});
    // Each trunk segment starts 0.92 above the last but is 0.95 tall, so neighbours overlap by
    // 0.03 and show no gap.
    for (int i = 0; i < 8; ++i)
        mesh.At(0.25f * ease::Wave(i / 8.0f), 0.5f + 0.92f * i, 0)
            .Taper(0.62f - 0.03f * i, 0.82f - 0.04f * i, 0.95f, i % 2 ? kWood : kBiscuit, 7);
    mesh.Up(7.3f).Around(4, [&] { mesh.At(0, 0, 0.7f).Sphere(0.42f, kCocoa, 6); });
    mesh.Around(kJumpers, [&](int i) {
        Frond(mesh.Up(kHookHeight - 0.4f), kReach + 0.4f, 1.35f);
        if (i % 2) Frond(mesh.Up(kHookHeight - 0.2f).RotY(22).RotX(-30), 2.2f, 1);
        mesh.At(0, kPadHeight - 0.2f, kReach).Torus(0.7f, 0.27f, Stripes(Nth(kBrights, i), kCream), 8, 4);
        mesh.At(0, kPadHeight - 0.05f, kReach).Disc(0.6f, kCream, 8);
    });
    Star(mesh.At(-0.9f, 0.75f, -1.1f).RotX(90), 0.4f, kRed);
    mesh.At(1.2f, 1.05f, -0.9f).RotX(40).Sphere(0.42f, Stripes(kRed, kCream), 8);
    // The angles come to -23, 22 and 67 degrees, about midway between pads that stand 45 degrees
    // apart.
    for (int i = 0; i < 3; ++i)
        Egg(mesh.At(Polar(22 + 45 * (i - 1), 4.6f, 1.3f)).RotX(12), {0.4f, 1.3f, 0.1f}, Nth(kBrights, i));
    return mesh.Build();
}

// Winched up, let go, and left to bounce lower and lower.
float Height(float t) {
    // At full height the harness is at 0.75 + 0.45 + 5.6 = 6.8, below the hooks at 8. A top above
    // 6.8 would make the cords' scale negative and turn them over.
    constexpr float kTop = 5.6f;
    constexpr int kBounces = 3;
    // The climb ends at 0.26 and the fall starts at 0.3, which leaves a short wait at the top.
    const float falling = ease::Phase(t, 0.3f, 1);
    // With Wave a sine counted in whole turns, the added quarter starts the swing at its crest,
    // 0.55 + 0.45 = 1, so the climb is not scaled down while falling is still 0.
    const float swing = 0.55f + 0.45f * ease::Wave(kBounces * falling + 0.25f);
    return kTop * ease::InOut(ease::Phase(t, 0, 0.26f)) * swing * (1 - ease::InQuad(falling));
}

}  // namespace

ObjectPtr BungeeJump(Look look) {
    const bool classic = look == Look::Classic;
    RideModel ride("bungeeJump");
    AddScenery(ride.Root(), "mast", classic ? Mast() : GiantPalm());

    MeshBuilder pair;
    // The cords are modelled exactly one unit tall, so their y scale is also their length.
    pair.MirrorZ([&] { pair.Rod({0, 0, 0.4f}, {0, 1, classic ? 0.4f : 0.1f}, 0.055f, classic ? kCream : kLime, 3); });
    const MeshPtr cordMesh = pair.Build();
    const Parts pads = AddSpokes(ride.Root(), kJumpers, kReach);
    const Parts jumpers = AddVehicles(pads, {MeshBuilder().Torus(0.36f, 0.13f, kWhite, 8, 4).Build()});
    Parts cords;
    // The cords hang from the pad and not from the jumper, otherwise they would turn with the
    // somersault.
    for (Object* pad : pads) cords.push_back(&AddPart(*pad, "cords", cordMesh));
    // The seat is lowered by kHarness, so the rider turns about the point where the cords hold and
    // not about the seat.
    AddSeats(ride, jumpers, {{{0, -kHarness, 0}, 90}});

    ride.Animate([jumpers, cords](float t) {
        for (int i = 0; i < kJumpers; ++i) {
            // Delays run from 0 to 0.15, and 0.15 + 0.85 = 1, so the last jumpers still land
            // within the cycle. Jumpers i and i + 4 go together.
            const float delay = 0.05f * (i % 4);
            const float own = ease::Phase(t, delay, delay + 0.85f);
            const Vec3 harness{0, kPadHeight + kHarness + Height(own), 0};
            jumpers[i]->SetLocalPosition(harness);
            // One whole turn in mid-fall: it ends at -360 degrees, which looks the same as 0, so
            // nothing snaps when the cycle restarts.
            jumpers[i]->SetLocalRotation(Euler(0, 0, -360 * ease::InOut(ease::Phase(own, 0.42f, 0.65f))));
            cords[i]->SetLocalPosition(harness);
            // At rest the harness is at 1.2 and the cords are 6.8 long; at the top they shrink to
            // 1.2.
            cords[i]->SetLocalScale({1, kHookHeight - harness.y, 1});
        }
    });
    return ride.Finish();
}

const Listing kBungeeJump{"ST06", BungeeJump};

}  // namespace velmora::rides
