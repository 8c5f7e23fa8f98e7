/*
 * Builds the meshes for ground and clutter on plots that are still to be built on, the floor under
 * a finished ride, and the cloud that covers a lot. Each public function draws into a fresh
 * MeshBuilder and returns the finished mesh, while the helpers draw one prop around the builder's
 * current origin so that the caller can place and turn it. The crane's position, angle and reach
 * are shared constants, because the cloud must wrap the crane that the site draws.
 */
#include "scenes/world/BuildingSites.h"

#include "platform/render/MeshBuilder.h"
#include "scenes/park/Layout.h"

namespace velmora::park {
namespace {

using namespace engine;

constexpr Color kPaving = Rgb(0xF6E3BC), kKerb = Rgb(0xE0B985);
constexpr Color kEarth = Rgb(0xC99A62), kSand = Rgb(0xEFCF8A), kTimber = Rgb(0xD9974E), kPile = Rgb(0x9A6638);
constexpr Color kWarning = Rgb(0xFF7A2E), kChalk = Rgb(0xFFF8EC), kCrane = Rgb(0xFFC72E), kBrick = Rgb(0xD9603F);
constexpr Color kIron = Rgb(0x5A6070);

// Equal halves give a circle of 24 segments. The ellipse takes half sizes but the rectangle wants
// full ones, hence the doubling. The corner radius is capped by the shorter half side, so corners
// never overlap on a narrow lot.
Outline Footprint(Vec2 halfSize) {
    if (halfSize.x == halfSize.y) return outline::Ellipse(halfSize, 24);
    return outline::RoundedRect(2.0f * halfSize, std::min({halfSize.x, halfSize.y, kRideRadius}), 6);
}

void AddBarrier(MeshBuilder& m, float width) {
    constexpr int kStripes = 5;
    // A width of 2.2 gives five stripes of 0.44. Even indices take the warning colour, so an odd
    // count puts it at both ends. The posts stand at 0.42 of the width, 0.924 from the middle,
    // just inside the ends at 1.1.
    const float stripe = width / kStripes;
    m.Up(0.55f).Row(kStripes, {stripe, 0, 0}, [&](int i) { m.Box({stripe, 0.36f, 0.1f}, i % 2 ? kChalk : kWarning); });
    m.MirrorX([&] { m.At(width * 0.42f, 0, 0.1f).TaperedBox({0.16f, 1, 0.5f}, {0.14f, 0.12f}, kChalk); });
}

void AddCone(MeshBuilder& m) {
    m.Box({0.55f, 0.1f, 0.55f}, kWarning);
    m.Lathe({{0.22f, 0.1f}, {0.16f, 0.32f}, {0.11f, 0.5f}, {0.03f, 0.75f}}, Bands(kWarning, kChalk), 6);
}

void AddTimber(MeshBuilder& m) {
    m.Row(3, {0, 0, 0.46f}, [&] { m.Box({2.2f, 0.22f, 0.4f}, kTimber); });
    // The second layer starts at 0.22, the thickness of a beam, so it rests on the first. Its turn
    // and lighter shade keep the two layers apart to the eye.
    m.Up(0.22f).RotY(12).Row(2, {0, 0, 0.46f}, [&] { m.Box({2.2f, 0.22f, 0.4f}, kTimber.Lighter(0.15f)); });
}

// Where a ride's lot has its crane, as a share of its half size.
constexpr Vec2 kCraneSpot{-0.48f, 0.42f};
// Used by both LotSite and Mist, so turning the crane turns its puff of cloud as well.
constexpr float kCraneYaw = 15;
// The crane's jib reaches this far to either side of its mast, at about this height.
constexpr float kJibBack = 1.3f, kJibFront = 3.6f, kJibHeight = 4.6f;

void AddCrane(MeshBuilder& m) {
    m.Box({1.3f, 0.35f, 1.3f}, kIron).Box({0.45f, 5, 0.45f}, kCrane);
    m.At(0.4f, 3.7f, 0).BevelBox({0.8f, 0.75f, 0.75f}, 0.1f, kChalk);
    m.Beam({-kJibBack, kJibHeight, 0}, {kJibFront, kJibHeight, 0}, 0.3f, kCrane)
        .At(-1.2f, 4, 0)
        .Box({0.7f, 0.6f, 0.6f}, kIron);
    m.Rod({0, 5, 0}, {3.3f, 4.7f, 0}, 0.04f, kIron, 3).Rod({3.2f, 4.5f, 0}, {3.2f, 2.7f, 0}, 0.04f, kIron, 3);
    // The load is 0.25 high and starts at 2.45, so its top meets the end of the rope at 2.7.
    m.At(3.2f, 2.45f, 0).RotY(50).Box({1.7f, 0.25f, 0.4f}, kBrick);
}

}  // namespace

MeshPtr LotFloor(Vec2 halfSize) {
    const Outline edge = Footprint(halfSize);
    // The paving is drawn 0.3 smaller and slightly higher than the kerb. The inset leaves the kerb
    // visible as a rim, and the height keeps the two surfaces from flickering in one plane.
    return MeshBuilder().Up(0.025f).Floor(edge, kKerb).Up(0.045f).Floor(outline::Grown(edge, -0.3f), kPaving).Build();
}

MeshPtr LotSite(Vec2 halfSize) {
    MeshBuilder m;
    const Outline edge = Footprint(halfSize - 0.4f);
    m.Up(0.025f).Floor(edge, kEarth.Darker(0.12f)).Up(0.045f).Floor(outline::Grown(edge, -0.3f), kEarth);

    // Takes shares of the half size, so props spread with the lot while most keep their own size:
    // z = -0.74 on a half size of 5 lands at -3.7.
    const auto at = [&](float x, float z) -> MeshBuilder& { return m.At(x * halfSize.x, 0, z * halfSize.y); };
    at(0, -0.74f).Group([&] { AddBarrier(m, 2.2f); });
    at(0.42f, 0.3f).Scaled(1, 0.6f, 1).Rock(halfSize.x * 0.27f, kSand, 3);
    m.MirrorX([&] { at(0.5f, -0.55f).Group([&] { AddCone(m); }); });
    // Small lots have no room for the crane and the stacks. Mist tests the same limit for its
    // extra puff, so the two checks must stay in step.
    if (halfSize.x < kRideRadius) return m.Build();

    m.MirrorX([&] { at(0.72f, -0.22f).RotY(-70).Group([&] { AddBarrier(m, 2.2f); }); });
    at(kCraneSpot.x, kCraneSpot.y).RotY(kCraneYaw).Group([&] { AddCrane(m); });
    at(-0.3f, -0.25f).RotY(-20).Group([&] { AddTimber(m); });
    at(0.32f, -0.25f).RotY(25).Group([&] {
        m.Row(2, {0.75f, 0, 0}, [&] { m.Box({0.7f, 0.45f, 0.9f}, kBrick); });
        m.Up(0.45f).Box({0.7f, 0.45f, 0.9f}, kBrick.Lighter(0.12f));
    });
    return m.Build();
}

MeshPtr PileSite(float length, float width) {
    constexpr float kPileSpacing = 2.1f;
    MeshBuilder m;
    // The row is centred on this point and the division drops the remainder: a length of 10 gives
    // 4 pairs, from z = 2.45 to 8.75. The feet start 0.2 below the water so that they don't seem
    // to float.
    m.At(0, kWaterLevel - 0.2f, length / 2 + 0.6f)
        .Row(static_cast<int>(length / kPileSpacing), {0, 0, kPileSpacing}, [&] {
            m.MirrorX([&] { m.At(width / 2 - 0.2f, 0, 0).Cylinder(0.22f, 1.3f, Topped(kPile, kTimber), 6); });
            m.Up(0.9f).Box({width, 0.16f, 0.22f}, kPile);
        });
    // Four planks lie at the near end, and the last one is turned by 9 degrees to look loose.
    m.At(0, -0.14f, 1).Row(4, {0, 0, 0.56f}, [&](int i) { m.RotY(i == 3 ? 9 : 0).Box({width, 0.16f, 0.5f}, kTimber); });
    return m.Build();
}

MeshPtr Mist(Vec2 halfSize) {
    constexpr int kPuffs = 7;
    const Paint cloud = Glow(Gradient(Rgb(0x9CC6F0), kWhite));
    MeshBuilder m;
    m.Up(2.4f).Scaled(1, 0.85f, 1).Sphere(halfSize.x * 0.7f, cloud, 14);
    m.Around(kPuffs, [&](int i) {
        // Radius repeats every three puffs and height every two, so neighbours differ. For a half
        // size of 5 the radii are 2, 2.3 and 2.6, at heights 1.2 and 2.3.
        const float radius = halfSize.x * (0.4f + 0.06f * (i % 3));
        m.At(0, 1.2f + 1.1f * (i % 2), halfSize.x * 0.66f).Scaled(1, 0.85f, 1).Sphere(radius, cloud, 12);
    });
    // A ride's lot has a crane, taller than the rest of its site: one more puff wraps its jib.
    if (halfSize.x >= kRideRadius) {
        // Half the jib's length plus a margin: (1.3 + 3.6) / 2 + 0.4 = 2.85. The jib is longer in
        // front, so its middle lies 1.15 ahead of the mast, and that offset has to be turned with
        // the crane before it is added.
        const float reach = (kJibBack + kJibFront) / 2 + 0.4f;
        const Vec3 middle = AngleAxis(kCraneYaw, kUp) * Vec3{(kJibFront - kJibBack) / 2, 0, 0};
        m.At(kCraneSpot.x * halfSize.x + middle.x, kJibHeight - 0.6f, kCraneSpot.y * halfSize.y + middle.z)
            .RotY(kCraneYaw)
            .Scaled(reach / 2.2f, 0.8f, 1)
            .Sphere(2.2f, cloud, 12);
    }
    return m.Build();
}

MeshPtr Barrier(float width) {
    MeshBuilder m;
    AddBarrier(m, width);
    return m.Build();
}

}  // namespace velmora::park
