/*
 * Builds a water ride in which four boats climb a channel and drop down a chute, set on a mountain
 * with logs or around a bathtub with ducks. Channel gives the one Circuit that Trough draws and
 * that the boats are placed on, whichever look is chosen. In the animation each boat gets its own
 * delayed share of t, which Cruise turns into a distance and Surge then shifts, slowing the climb
 * and hurrying the drop.
 */
#include "scenes/models/rides/Mechanism.h"
#include "scenes/models/rides/Rides.h"

namespace velmora::rides {
namespace {

constexpr int kBoats = 4;
// Also the bound of the post loop in Trough. The line has one point more than this, and the last
// repeats the first, so stopping here visits each place once.
constexpr int kSteps = 52;
// The channel's points are about 26 units apart in total, which makes the gap nearly 2.2, a little
// over the log's length of 2.
constexpr float kBoatSpacing = 0.082f;  // of the circuit
constexpr float kLow = 0.75f;
constexpr Vec3 kSplash{-3.4f, kLow, -1.2f};
constexpr Vec3 kPeak{0.3f, 0, 1};

// Along the front, up the right side, round the back of the mountain and down the chute on the left.
Circuit Channel() {
    return Circuit({{1, kLow, -3.7f},
                    {3.1f, kLow, -2.3f},
                    {3.8f, 1.2f, -0.2f},
                    {3.3f, 2.7f, 2.1f},
                    {1.5f, 4.3f, 3.7f},
                    {-0.9f, 5, 3.9f},
                    {-2.8f, 4.8f, 2.7f},
                    {-3.4f, 2.9f, 1},
                    {-3.5f, 0.95f, -0.7f},
                    {-2.8f, kLow, -2.4f},
                    {-1.2f, kLow, -3.5f}},
                   kSteps);
}

void Trough(MeshBuilder& mesh, const Circuit& channel, const Paint& walls, Color posts) {
    // The cross-section is a closed U with its floor at -0.1 and its lips at 0.22. The water lies
    // at 0, where the walls are about 1.03 apart, so a ribbon 1.1 wide runs slightly into them and
    // leaves no gap.
    mesh.Sweep(channel.Line(),
               {{-0.72f, 0.22f},
                {-0.55f, 0.22f},
                {-0.5f, -0.1f},
                {0.5f, -0.1f},
                {0.55f, 0.22f},
                {0.72f, 0.22f},
                {0.6f, -0.38f},
                {-0.6f, -0.38f}},
               walls);
    mesh.Ribbon(channel.Line(), 1.1f, Glow(Bands(kWater, kWater.Lighter(0.3f))));
    for (int i = 0; i < kSteps; i += 3) {
        // Posts end 0.3 below the line, inside the trough's body, which reaches down to 0.38.
        // Where the line is at 2.7 the post is 2.4 high; the low stretch at 0.75 would give 0.45
        // and gets none.
        const Vec3 top = channel.Line()[i] - kUp * 0.3f;
        if (top.y > 1) mesh.At(top.x, 0, top.z).Taper(0.26f, 0.18f, top.y, posts, 5);
    }
    mesh.At(kSplash).Up(-0.2f).Around(6, [&](int i) { mesh.At(0, 0, 0.85f).Rock(0.3f, Glow(kWhite), i); });
}

void Mountain(MeshBuilder& mesh) {
    Fairground(mesh, kWood, Stripes(kWhite, kSky.Lighter(0.5f)));
    mesh.Up(kDeck + 0.02f).Disc(3.2f, kWater, 12);
    // x and y are the offset from kPeak in x and z, then come radius and height. The offset also
    // sets the turn, 30, 82 and -26 degrees, so the three six-sided rocks do not line up.
    for (const Vec4 peak : {Vec4(0, 0.3f, 2.2f, 6.8f), {1.3f, -0.5f, 1.4f, 3.9f}, {-1.4f, -0.2f, 1.3f, 3.2f}}) {
        const float radius = peak.z, height = peak.w;
        mesh.At(kPeak).At(peak.x, 0, peak.y).RotY(40 * peak.x + 30).Group([&] {
            mesh.Lathe({{radius, 0}, {radius * 0.75f, height * 0.35f}, {radius * 0.4f, height * 0.7f}},
                       Gradient(kSlate, kStone), 6);
            // The snow starts just below the rock's top, at 0.69 of the height against 0.7, and is
            // wider, 0.47 of the radius against 0.4, so it covers the open end.
            Canopy(mesh.Up(height * 0.69f), radius * 0.47f, height * 0.3f, kWhite, kWhite, 6);
        });
    }
    mesh.At(kPeak).Ribbon({{0, 4, -0.65f}, {0, 2.5f, -1.25f}, {0, 0.4f, -1.85f}}, 0.7f, Glow(Gradient(kWhite, kWater)));
    Cloud(mesh.At(kPeak).At(0, kDeck, -1.9f), 0.4f);
    Flag(mesh.At(kPeak).At(0, 6.6f, 0.3f), 1.1f, kRed);
    for (const Vec3 tree : {Vec3(1.9f, 2, -1.4f), {-1.7f, 1.7f, -1.3f}, {3.2f, 1.5f, -3.5f}})
        Pine(mesh.At(tree.x, kDeck, tree.z), tree.y, kWhite);
}

void Bathtub(MeshBuilder& mesh) {
    Fairground(mesh, kPink, Stripes(kSky, kWhite));
    mesh.At(0.1f, kDeck, 0.3f).Group([&] {
        mesh.Scaled(1.25f, 1, 0.9f)
            .Lathe({{1.1f, 0.3f}, {1.7f, 0.9f}, {1.8f, 1.9f}, {2, 2}, {1.7f, 2.1f}, {1.6f, 1.8f}}, kWhite, 12);
        mesh.Up(1.85f).Scaled(1.25f, 1, 0.9f).Disc(1.65f, kWater, 12);
        mesh.MirrorX([&] { mesh.MirrorZ([&] { mesh.At(1.2f, 0.25f, 0.8f).Sphere(0.32f, kGold, 5); }); });
        mesh.Tube({{0, 0, 1.9f}, {0, 6.2f, 1.9f}, {0, 6.9f, 1.4f}, {0, 6.9f, 0.7f}, {0, 6.4f, 0.3f}}, 0.17f, kGold)
            .At(0, 5.8f, 0.3f)
            .Dome(0.8f, kGold, 10);
        mesh.At(0, 0, 0.3f).Around(6, [&] { mesh.Rod({0, 5.8f, 0.45f}, {0, 1.9f, 0.8f}, 0.05f, Glow(kSky), 3); });
        for (int i = 0; i < 9; ++i) {
            // The tub is a round shape stretched by these same factors, so the foam must be
            // stretched too. Its radius of 1.4 becomes 1.75 along x and 1.26 along z, and stays
            // within the water.
            mesh.At(Polar(40 * i, 1.4f, 2.05f) * Vec3(1.25f, 1, 0.9f))
                .Rock(0.3f + 0.12f * (i % 3), Glow(Gradient(i % 2 ? kRose : kSky, kWhite)), i);
        }
    });
    mesh.At(0.9f, kDeck, -2.1f).RotY(20).BevelBox({1.3f, 0.45f, 0.8f}, 0.16f, kPink);
}

MeshPtr Grounds(Look look, const Circuit& channel) {
    MeshBuilder mesh;
    if (look == Look::Classic) {
        Mountain(mesh);
        Trough(mesh, channel, Bands(kSand, kBiscuit), kCocoa);
    } else {
        Bathtub(mesh);
        Trough(mesh, channel, Bands(kPink, kCream, 2), kTeal);
    }
    return mesh.Build();
}

MeshPtr Log() {
    MeshBuilder mesh;
    mesh.At(0, 0.18f, -1).RotX(90).Cylinder(0.44f, 2, Topped(kWood, kSand), 8);
    mesh.Up(0.5f).Extrude(outline::RoundedRect({0.6f, 1.75f}, 0.2f, 1), 0.13f, Topped(kWood, kSand));
    Flag(mesh.At(0, 0.5f, -0.95f).RotY(90), 0.9f, kRed);
    return mesh.Build();
}

MeshPtr Duck() {
    MeshBuilder mesh;
    Egg(mesh.Up(0.22f), {0.55f, 0.42f, 1.1f}, kGold, 8);
    mesh.At(0, 0.9f, 1).Sphere(0.42f, kGold).At(0, 0.35f, -0.85f).RotX(-50).Cone(0.3f, 0.65f, kGold, 5);
    Egg(mesh.At(0, 0.82f, 1.42f), {0.25f, 0.1f, 0.27f}, kRed.Mixed(kOrange, 0.6f), 5);
    mesh.MirrorX([&] { mesh.At(0.24f, 1.08f, 1.27f).Sphere(0.09f, kInk, 4); });
    return mesh.Build();
}

// How far a boat is ahead of a steady pace: it crawls up the lift and rushes down the chute.
float Surge(float lap) {
    // Measured along the channel's points, 0.7 of a lap lies just past the one at height 2.9, on
    // the steep part of the chute. Moving the chute calls for a new value.
    constexpr float kFastestAt = 0.7f;
    return 0.05f * ease::Wave(lap - kFastestAt) + 0.02f * ease::Wave(2 * (lap - kFastestAt));
}

}  // namespace

ObjectPtr LogFlume(Look look) {
    RideModel ride("logFlume");
    const Circuit channel = Channel();
    AddScenery(ride.Root(), "grounds", Grounds(look, channel));
    const Parts boats = AddVehicles(Parts(kBoats, &ride.Root()), {.trim = look == Look::Classic ? Log() : Duck()});
    AddSeats(ride, boats, {{{0, 0.2f, 0.42f}}, {{0, 0.2f, -0.62f}}, {{0, 0.2f, -0.1f}}});
    AddSpray(ride.Root(), kSplash, 4.5f, 35, 30);

    ride.Animate([channel, boats](float t) {
        for (int i = 0; i < kBoats; ++i) {
            const float delay = 0.08f * i;
            // The boats set off 0.08 apart and each takes 0.76 of the run. The last goes from 0.24
            // to exactly 1, so a longer delay or another boat needs a shorter share.
            const float own = ease::Phase(t, delay, delay + 0.76f);
            // Boat 0 leads by 1.5 spacings, 0.123 of a lap, and boat 3 trails by as much. The
            // first to leave is thus the one in front.
            const float lap = Cruise(own) + kBoatSpacing * ((kBoats - 1) / 2.0f - i);
            // Aloft is 0 at both ends of a boat's own run, so Surge fades out there and the boats
            // wait and stop evenly spaced.
            channel.Place(*boats[i], lap + Aloft(own) * Surge(lap));
        }
    });
    return ride.Finish();
}

const Listing kLogFlume{"ST12", LogFlume};

}  // namespace velmora::rides
