/*
 * Builds a ride of four balloons that leave their pads, circle the field once and land again, in a
 * classic fairground look or an undersea one. Balloons assembles it in order: scenery, vehicles,
 * seats, then the motion, and Finish hands over the object. The look only chooses meshes; both
 * looks share the seats and the motion, so the pads and baskets of either must fit the same
 * positions.
 */
#include "scenes/models/rides/Mechanism.h"
#include "scenes/models/rides/Rides.h"

namespace velmora::rides {
namespace {

constexpr int kBalloons = 4;
constexpr float kCircle = 2.9f;
constexpr float kPad = 0.25f;

MeshPtr Grounds(Look look) {
    const bool classic = look == Look::Classic;
    MeshBuilder mesh;
    Fairground(mesh, classic ? kOrange : kTeal,
               classic ? Stripes(kSky, kSky.Lighter(0.4f)) : Stripes(kBlue, kBlue.Lighter(0.12f)));
    mesh.Around(kBalloons, [&](int i) {
        mesh.At(kCircle, kDeck, 0)
            .Taper(1.25f, 1.15f, kPad, classic ? Stripes(kCream, Nth(kBrights, i)) : Stripes(kSand, kRose), 12);
        mesh.At(Polar(45, 4.1f, kDeck)).Group([&] {
            if (classic) return Cloud(mesh.RotY(45), 0.6f);
            mesh.Around(3, [&](int j) {
                mesh.Tube({{0, 0, 0}, {0, 0.4f, 0.35f}, {0, 0.9f + 0.2f * j, 0.45f}}, 0.15f, i % 2 ? kOrange : kPink,
                          4);
            });
        });
    });
    if (classic) {
        // The second Up starts again from the ground, so kDeck comes in twice; 0.72 puts the star
        // 0.02 above the top of the 0.7 high drum.
        mesh.Up(kDeck)
            .Taper(1, 0.85f, 0.7f, Topped(kOrange, kGold), 10)
            .Up(kDeck + 0.72f)
            .Floor(outline::Star(0.8f, 0.25f, 4), kRed);
        Backdrop(mesh, kPink);
    } else {
        mesh.Up(kDeck).Taper(1.3f, 0.9f, 0.3f, kSand, 8).Up(1).Sphere(0.45f, Glow(Gradient(kRose, kWhite)));
        mesh.At(0, 0.6f, 0.5f).RotX(70).Scaled(1, 0.3f, 1).At(0, 0, -0.7f).Sphere(0.9f, Stripes(kPink, kRose), 10);
        for (int i = 0; i < 6; ++i) {
            mesh.At(Polar(24 * i - 60, 4.8f, kDeck))
                .Tube({{0, 0, 0}, {0.2f, 0.7f, 0}, {-0.2f, 1.4f, 0}, {0.1f, 2 + 0.5f * (i % 2), 0}}, 0.17f,
                      Gradient(kLeaf, kLime), 3);
        }
    }
    return mesh.Build();
}

Vehicle HotAirBalloon() {
    const std::vector<Vec2> envelope{{0.4f, 2.25f},  {1, 3},        {1.5f, 3.85f},
                                     {1.55f, 4.55f}, {1.2f, 5.25f}, {0.6f, 5.62f}};
    MeshBuilder shell, trim;
    // The gores alternate between the two meshes, so that one of the stripes stays cream.
    constexpr int kGores = 14;
    for (int gore = 0; gore < kGores; ++gore) {
        // Side 1 of a gore gives the same point as side 0 of the next, so the panels meet edge to
        // edge. Fourteen gores, an even count, keep the two meshes alternating across the seam.
        const auto corner = [&](int side, size_t row) {
            return Polar(360.0f * (gore + side) / kGores, envelope[row].x, envelope[row].y);
        };
        for (size_t row = 0; row + 1 < envelope.size(); ++row) {
            (gore % 2 ? shell : trim)
                .Quad(corner(0, row), corner(1, row), corner(1, row + 1), corner(0, row + 1), kCream);
        }
    }
    shell.Up(5.6f).Cone(0.66f, 0.2f, kWhite, kGores).Up(2.05f).Taper(0.36f, 0.46f, 0.3f, kWhite, 7);
    trim.Lathe({{0.6f, 0}, {0.72f, 0.3f}, {0.78f, 0.6f}}, Checks(kWood, kBiscuit), 10)
        .Up(0.6f)
        .Torus(0.76f, 0.09f, kCocoa, 10, 3);
    trim.Around(4, [&] {
        // The foot and head of each rope lie about 0.74 and 0.40 from the axis, matching the
        // basket's rim and the envelope's throat.
        trim.Rod({0.52f, 0.6f, 0.52f}, {0.28f, 2.2f, 0.28f}, 0.04f, kCocoa, 3)
            .At(0, 0.3f, 0.82f)
            .Sphere(0.17f, kSand, 4);
    });
    trim.Up(1.55f).Lathe({{0, 0}, {0.2f, 0.2f}, {0, 0.6f}}, Glow(Gradient(kLemon, kOrange)), 5);
    return {shell.Build(), trim.Build(), {kRed, kGold, kBlue, kViolet}};
}

Vehicle Jellyfish() {
    constexpr Vec3 kBell{1.55f, 1.55f, 1.55f};
    MeshBuilder shell, trim;
    shell.Up(3.7f)
        .Scaled(kBell)
        .Dome(1, Glow(Gradient(kStone.Lighter(0.3f), kWhite)), 14)
        .Up(3.65f)
        .Torus(1.45f, 0.2f, Stripes(kWhite, kStone), 14, 3);
    shell.Around(7, [&](int i) {
        shell.Tube({{0, 3.6f, 1.1f}, {0.15f, 3, 1.3f}, {-0.15f, 2.4f, 1}, {0.1f, 1.8f - 0.3f * (i % 2), 1.25f}}, 0.1f,
                   Glow(kWhite), 3);
    });
    // The spots take the bell's own scale and centre height, so that they sit on its surface; a
    // change to one needs the same change to the other.
    trim.Up(3.7f).Around(5, [&] { Spot(trim, Polar(36, 1, 1.9f), kBell, 0.22f, kWhite); });
    Eyes(trim.At(0, 4.4f, -1.3f).RotY(180), 0.85f, 0.28f);
    trim.Lathe({{0.35f, 0}, {0.75f, 0.3f}, {0.85f, 0.6f}}, Stripes(kCream, kRose), 12);
    trim.Around(3, [&] { trim.Rod({0, 0.6f, 0.75f}, {0, 3.7f, 0.5f}, 0.04f, kCream, 3); });
    return {shell.Build(), trim.Build(), {kPink, kViolet.Lighter(0.3f), kMint, kOrange.Lighter(0.2f), kLime, kBlue}};
}

}  // namespace

// The balloons lift off their pads, drift once round the field, each at its own height, and settle where they began.
ObjectPtr Balloons(Look look) {
    RideModel ride("balloons");
    AddScenery(ride.Root(), "field", Grounds(look));
    const Parts balloons =
        AddVehicles(Parts(kBalloons, &ride.Root()), look == Look::Classic ? HotAirBalloon() : Jellyfish());
    AddSeats(ride, balloons, SeatsAround(3, 0.38f, 0.2f, false));

    // The list is captured by value, since the local one ends with this function.
    ride.Animate([balloons](float t) {
        for (int i = 0; i < kBalloons; ++i) {
            const float place = static_cast<float>(i) / kBalloons;
            // With Wave between -1 and 1, the height aloft ranges from 1.6 to 4.2. Height, outward
            // shift and sway are all scaled by Aloft, so at 0 they vanish together and the balloon
            // sits upright at pad level.
            const float height = Aloft(t) * (2.9f + 1.3f * ease::Wave(2 * t + 2 * place));
            // Drift goes once from 0 to 1 between t 0.1 and 0.9. The full turn takes balloon 1
            // from 180 degrees to -180, which is over the same pad.
            const float drift = ease::InOut(ease::Phase(t, 0.1f, 0.9f));
            balloons[i]->SetLocalPosition(
                Polar(90 + 360 * (place - drift), kCircle + 0.5f * Aloft(t), kDeck + kPad + height));
            balloons[i]->SetLocalRotation(Euler(0, 0, 5 * Aloft(t) * ease::Wave(2 * t + place)));
        }
    });
    return ride.Finish();
}

const Listing kBalloons{"ST14", Balloons};

}  // namespace velmora::rides
