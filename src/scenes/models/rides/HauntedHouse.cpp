/*
 * Builds a ride in which a train of six cars runs through a house while three spirits circle above
 * it, in a classic and a gingerbread look. Both looks share the rails, the house's shape and the
 * motion, and differ in colours, props, cars and spirits. One Circuit from Rails is used twice, to
 * draw the track and to place the cars, so the two cannot drift apart. Grounds bakes the fixed
 * scenery into one mesh, and the function given to Animate places cars and spirits anew from t
 * alone, with no state kept between calls.
 */
#include "scenes/models/rides/Mechanism.h"
#include "scenes/models/rides/Rides.h"

namespace velmora::rides {
namespace {

constexpr int kCars = 6;
// The points in Rails are about 20 units apart in total, so this is a gap of roughly 1.7 between
// car centres, just more than the 1.5 length of a coffin car.
constexpr float kCarSpacing = 0.083f;  // of the circuit
constexpr int kSpirits = 3;
// Both the origin that the building is drawn from and the centre that the spirits circle, so
// moving it moves both. The rails have their own coordinates and would stay behind.
constexpr Vec3 kHouse{0, kDeck, 2};

// Across the yard, in by one wing and out by the other.
Circuit Rails() {
    // The route must agree with the openings in House. The wing doors stand at x = 2.6 either way
    // and z = 2 - 1.55 = 0.45, and the line passes through x = 2.6 at z = 0.6. The first point is
    // the middle of the front yard, where the train waits.
    constexpr float y = kDeck + 0.1f;
    return Circuit({{0, y, -3.7f},
                    {2.5f, y, -3},
                    {3.2f, y, -1.2f},
                    {2.6f, y, 0.6f},
                    {2.1f, y, 2},
                    {0, y, 2.5f},
                    {-2.1f, y, 2},
                    {-2.6f, y, 0.6f},
                    {-3.2f, y, -1.2f},
                    {-2.5f, y, -3}},
                   40);
}

// The outline runs from the bottom left over the top to the bottom right. The sides are straight
// up to height - width / 2, so the height should be more than half the width. For a width of 1 and
// a height of 1.7 the curve starts at 1.2, passes x = 0.3 at 1.575 and peaks at 1.7.
Outline Arch(float width, float height) {
    const float half = width / 2;
    return {{-half, 0},
            {-half, height - half},
            {-half * 0.6f, height - half * 0.25f},
            {0, height},
            {half * 0.6f, height - half * 0.25f},
            {half, height - half},
            {half, 0}};
}

struct HouseColors {
    Color walls, roof, frames, light;
};

// The layers get deeper towards the viewer, 0.1 for the frame, 0.16 for the pane and 0.2 for the
// bar, so that none shares a surface with the one behind it.
void Window(MeshBuilder& mesh, const HouseColors& colors) {
    mesh.Group([&] {
        mesh.Up(-0.1f)
            .Plate(Arch(0.85f, 1.2f), 0.1f, colors.frames)
            .Plate(Arch(0.6f, 0.98f), 0.16f, Glow(colors.light));
        mesh.Up(0.42f).Box({0.62f, 0.08f, 0.2f}, colors.frames);
    });
}

// A gabled block with boards along its eaves and a window in either gable.
void Gable(MeshBuilder& mesh, Vec3 size, float rise, const HouseColors& colors) {
    const float half = size.x / 2;
    mesh.Group([&] {
        mesh.Plate({{-half, 0}, {-half, size.y}, {0, size.y + rise}, {half, size.y}, {half, 0}}, size.z, colors.walls);
        mesh.MirrorX([&] {
            // The roof line continues the wall's own slope a fifth beyond the wall, lifted by 0.05
            // to clear it. For the main block, 3.2 wide and 4 high with a rise of 2.1, the ridge
            // is at 6.15 and the eaves are at x = 1.92, y = 3.63.
            const Vec3 ridge{0, size.y + rise + 0.05f, 0}, eaves{half * 1.2f, size.y - rise * 0.2f + 0.05f, 0};
            const Outline slab{{-size.z / 2 - 0.15f, -0.05f},
                               {-size.z / 2 - 0.15f, 0.12f},
                               {size.z / 2 + 0.15f, 0.12f},
                               {size.z / 2 + 0.15f, -0.05f}};
            Points slope;
            // Two points would do for a straight slope; four divide it into three equal stretches
            // for the banded paint.
            for (int i = 0; i <= 3; ++i) slope.push_back(glm::mix(ridge, eaves, i / 3.0f));
            mesh.Sweep(slope, slab, Bands(colors.roof, colors.roof.Darker(0.12f)));
            // Drawn inside both mirrors, so one rod becomes the four boards. They sit at the ends
            // of the slab, which overhangs the walls by 0.15.
            mesh.MirrorZ([&] { mesh.At(0, 0, size.z / 2 + 0.15f).Rod(ridge, eaves, 0.14f, colors.frames, 4); });
        });
        mesh.MirrorZ([&] { Window(mesh.At(0, size.y - 0.15f, size.z / 2), colors); });
    });
}

void House(MeshBuilder& mesh, const HouseColors& colors) {
    mesh.At(kHouse).Group([&] {
        Gable(mesh, {3.2f, 4, 3.4f}, 2.1f, colors);
        // The front of the house looks towards -z, and -1.7 is half the main block's depth of 3.4.
        // Changing the size passed to Gable means moving the door and windows too.
        mesh.At(0, 0, -1.7f)
            .Plate(Arch(1.3f, 1.9f), 0.1f, colors.frames)
            .At(0, 0, -1.7f)
            .Plate(Arch(1, 1.7f), 0.16f, kCocoa);
        mesh.MirrorX([&] {
            // One wing drawn on the +x side stands for both. Its front wall is at -0.3 - 1.25 =
            // -1.55 and its outer wall at 2.6 + 1.05 = 3.65, which is where the doorway and side
            // window below are put.
            Gable(mesh.At(2.6f, 0, -0.3f), {2.1f, 2.5f, 2.5f}, 1.4f, colors);
            mesh.At(2.6f, 0, -1.55f)
                .Plate(Arch(1.8f, 2.1f), 0.1f, colors.frames)
                .At(2.6f, 0, -1.55f)
                .Plate(Arch(1.5f, 1.92f), 0.16f, kInk);
            mesh.MirrorZ([&] { Window(mesh.At(0.8f, 2.25f, 1.7f).RotZ(4), colors); });
            Window(mesh.At(3.65f, 0.9f, -0.3f).RotY(90), colors);
        });
    });
}

void Pumpkin(MeshBuilder& mesh, float radius) {
    // Everything inside is measured for a pumpkin of radius 1 and scaled as a whole, so the face
    // keeps its proportions at each size.
    mesh.Scaled(radius).Up(0.75f).Group([&] {
        Egg(mesh, {1, 0.8f, 1}, Stripes(kOrange, kOrange.Darker(0.12f)), 8);
        mesh.Up(0.7f).Taper(0.2f, 0.12f, 0.45f, kLeaf, 4);
        mesh.MirrorX([&] {
            mesh.At(0.33f, 0.35f, -0.8f).RotX(30).Plate(outline::Ellipse(Vec2(0.24f), 3), 0.15f, Glow(kLemon));
        });
        mesh.At(0, 0, -0.95f).Plate({{-0.5f, 0.1f}, {0.5f, 0.1f}, {0, -0.25f}}, 0.12f, Glow(kLemon));
    });
}

void Manor(MeshBuilder& mesh) {
    const HouseColors colors{kViolet.Mixed(kSlate, 0.45f), kNavy.Lighter(0.12f), kLilac, kLime.Mixed(kLemon, 0.5f)};
    Fairground(mesh, kInk.Lighter(0.15f), Stripes(kTeal.Mixed(kSlate, 0.6f), kTeal.Mixed(kSlate, 0.7f)));
    House(mesh, colors);
    mesh.At(1.4f, 3.6f, 2.6f).RotZ(-7).Group([&] {
        mesh.Taper(0.75f, 0.9f, 3, colors.walls, 6).Up(3).Lathe({{1.25f, 0}, {0.5f, 0.9f}, {0, 2.5f}}, colors.roof, 6);
        Window(mesh.At(0, 1.8f, -0.82f), colors);
        mesh.Up(5.6f).Plate({{0, -0.25f},
                             {-0.35f, 0},
                             {-0.85f, -0.05f},
                             {-0.5f, 0.4f},
                             {0, 0.15f},
                             {0.5f, 0.4f},
                             {0.85f, -0.05f},
                             {0.35f, 0}},
                            0.08f, kInk);
    });
    mesh.At(-1, 4.6f, 2.5f).RotZ(6).TaperedBox({0.5f, 2, 0.5f}, {0.7f, 0.7f}, Topped(kSlate, kInk));
    for (int i = 0; i < 3; ++i)
        mesh.At(-1.6f + 0.75f * i, kDeck, -1.2f - 0.6f * (i % 2))
            .RotZ(9 * (i - 1))
            .Plate(Arch(0.6f, 0.95f), 0.2f, kStone);
    Pumpkin(mesh.At(1.2f, kDeck, -1.7f), 0.75f);
    Pumpkin(mesh.At(4.3f, kDeck, -1), 0.45f);
    mesh.At(-4.2f, kDeck, 0.2f).Group([&] {
        mesh.Taper(0.3f, 0.1f, 2.8f, kCocoa, 5);
        // Each branch is a quarter turn on from the last and 0.4 higher, from 1.2 to 2.4, so they
        // wind up the trunk.
        mesh.Around(4, [&](int i) {
            mesh.Up(1.2f + 0.4f * i).Tube({{0, 0, 0}, {0, 0.25f, 0.7f}, {0, 0.95f, 0.95f}}, 0.09f, kCocoa, 3);
        });
    });
}

void CandyCane(MeshBuilder& mesh) {
    mesh.Tube({{0, 0, 0},
               {0, 0.45f, 0},
               {0, 0.9f, 0},
               {0, 1.35f, 0},
               {0, 1.8f, 0},
               {0.15f, 2.2f, 0},
               {0.5f, 2.35f, 0},
               {0.85f, 2.2f, 0},
               {0.95f, 1.85f, 0}},
              0.17f, Bands(kRed, kWhite), 5);
}

void GingerbreadHouse(MeshBuilder& mesh) {
    Fairground(mesh, kRed, Stripes(kMint, kMint.Lighter(0.3f)));
    House(mesh, {kBiscuit.Darker(0.1f), kPink, kWhite, kLemon});
    mesh.At(kHouse).Group([&] {
        // The sweets sit on the ridges that Gable makes: 4 + 2.1 + 0.05 = 6.15 here and 2.5 + 1.4
        // + 0.05 = 3.95 on the wings. These heights are not derived, so they must follow changes
        // to House.
        mesh.Up(6.2f).Row(5, {0, 0, 0.75f}, [&](int i) { mesh.Scaled(1, 1.5f, 1).Dome(0.33f, Nth(kBrights, i), 6); });
        mesh.MirrorX([&] {
            mesh.At(2.6f, 4, -0.3f).Row(3, {0, 0, 0.85f}, [&](int i) {
                mesh.Scaled(1, 1.5f, 1).Dome(0.3f, Nth(kBrights, i + 1), 6);
            });
        });
        mesh.At(1, 4.6f, 0.6f).Box({0.7f, 2, 0.7f}, kCocoa);
        Cloud(mesh.At(1, 6.6f, 0.6f), 0.45f);
    });
    // The hook bends towards +x, so the half turn points it inwards from 4.2, and the mirror does
    // the same for the other side.
    mesh.MirrorX([&] { CandyCane(mesh.At(4.2f, kDeck, -0.6f).RotY(180)); });
    for (int i = 0; i < 3; ++i)
        Lollipop(mesh.At(1.3f * (i - 1), kDeck, -1.5f - 0.6f * (i % 2)), 1.3f - 0.4f * (i % 2), Nth(kBrights, i + 2));
}

MeshPtr Grounds(Look look, const Circuit& rails) {
    MeshBuilder mesh;
    look == Look::Classic ? Manor(mesh) : GingerbreadHouse(mesh);
    // The rails lie at kDeck + 0.1, which leaves the track 0.05 above the deck and the same amount
    // below the origin of the cars.
    mesh.Up(-0.05f).Ribbon(rails.Line(), 1.05f, look == Look::Classic ? Bands(kWood, kCocoa) : Bands(kCocoa, kBiscuit));
    return mesh.Build();
}

Vehicle Car(Look look) {
    MeshBuilder shell, trim;
    if (look == Look::Classic) {
        const Outline coffin{{-0.3f, -0.75f}, {-0.5f, 0.35f}, {-0.3f, 0.75f},
                             {0.3f, 0.75f},   {0.5f, 0.35f},  {0.3f, -0.75f}};
        shell.Extrude(coffin, 0.55f, kWhite);
        trim.Up(0.56f).Floor(outline::Grown(coffin, -0.1f), kInk);
        Bulb(trim.At(0, 0.6f, 0.78f), 0.17f);
        // A livery has six places, so the three colours are given twice and cars three apart
        // match.
        return {shell.Build(), trim.Build(), {kOrange, kViolet, kLime, kOrange, kViolet, kLime}};
    }
    shell.Up(0.1f).BevelBox({0.85f, 0.5f, 1.4f}, 0.2f, kWhite);
    trim.MirrorX([&] {
        trim.MirrorZ([&] { trim.At(0.4f, 0.25f, 0.4f).RotZ(-90).Cylinder(0.27f, 0.12f, Stripes(kRed, kWhite), 6); });
    });
    return {shell.Build(), trim.Build(), kPastels};
}

// A ghost, or a gingerbread man.
MeshPtr Spirit(Look look) {
    MeshBuilder mesh;
    if (look == Look::Classic) {
        mesh.Lathe({{0.6f, -0.6f}, {0.46f, 0}, {0.44f, 0.4f}, {0.28f, 0.68f}, {0, 0.76f}}, Glow(Gradient(kSky, kWhite)),
                   8);
        mesh.MirrorX([&] { mesh.At(0.35f, 0, 0).RotZ(-60).Cone(0.2f, 0.65f, Glow(kWhite), 4); });
        Egg(mesh.At(0, 0.05f, -0.44f), {0.12f, 0.17f, 0.08f}, kInk, 4);
    } else {
        mesh.At(0, 0, -0.3f).Group([&] {
            mesh.Up(0.35f)
                .Plate(outline::Ellipse(Vec2(0.4f), 8), 0.22f, kWood)
                .Up(-0.3f)
                .Plate(outline::Rounded(outline::Star(1.05f, 0.25f), 1), 0.2f, kWood);
            mesh.At(0, -0.3f, -0.12f).Row(2, {0, 0.28f, 0}, [&](int i) { Bulb(mesh, 0.11f, i ? kRed : kLime); });
        });
    }
    // Both looks share these eyes at z = -0.4, which is why the flat gingerbread figure is brought
    // forward to -0.3.
    mesh.MirrorX([&] { mesh.At(0.17f, 0.42f, -0.4f).Sphere(0.11f, look == Look::Classic ? kInk : kWhite, 4); });
    return mesh.Build();
}

}  // namespace

// The train waits in the yard and makes a round through the house, while its spirits come out to circle the roof.
ObjectPtr HauntedHouse(Look look) {
    RideModel ride("hauntedHouse");
    const Circuit rails = Rails();
    AddScenery(ride.Root(), "house", Grounds(look, rails));
    const Parts cars = AddVehicles(Parts(kCars, &ride.Root()), Car(look));
    // Front seats in all six cars come before any back seat. The cars are taken in the order 0, 3,
    // 1, 4, 2, 5.
    AddSeats(ride, cars, {{{0, 0.15f, 0.3f}}, {{0, 0.15f, -0.32f}}});
    const Parts spirits = AddVehicles(Parts(kSpirits, &ride.Root()), {.trim = Spirit(look)});

    // Captured by value because the function outlives these locals. The copied pointers still
    // refer to the objects under the ride's root.
    ride.Animate([rails, cars, spirits](float t) {
        // The offsets run from -2.5 to 2.5 spacings, so the middle of the train is at Cruise(t)
        // and the highest number leads. Fractions below 0 or above 1 are wrapped by Circuit::At.
        for (int i = 0; i < kCars; ++i) rails.Place(*cars[i], Cruise(t) + kCarSpacing * (i - (kCars - 1) / 2.0f));
        for (int i = 0; i < kSpirits; ++i) {
            const float bob = ease::Wave(3 * t + 0.3f * i);
            // Spirits keep 120 degrees apart and go round once per run, a whole turn that ends
            // where it began. Aloft lifts them by 1 in the middle of the run. The rotation below
            // has no turn about y, so their faces stay towards the front.
            spirits[i]->SetLocalPosition(kHouse + Polar(120 * i + 20 + 360 * Cruise(t), 3, 5 + Aloft(t) + 0.3f * bob));
            spirits[i]->SetLocalRotation(Euler(20, 0, 14 * bob));
        }
    });
    return ride.Finish();
}

const Listing kHauntedHouse{"ST11", HauntedHouse};

}  // namespace velmora::rides
