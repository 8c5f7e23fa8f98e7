/*
 * Builds the coaster's track and grounds in two looks, and the carts that run on it. The points in
 * kLap are the one source of the course: Track samples them to draw rails and supports, Coaster
 * makes the ride's path from them, and CoasterWithTrain uses them to place a posed train. Carts
 * are separate objects made by CoasterCart and registered by name for each look. Both the posed
 * train and the separate carts take their meshes from CartMesh, which shares them.
 */
#include <map>

#include "platform/storage/Assets.h"
#include "scenes/models/rides/Mechanism.h"
#include "scenes/models/rides/Rides.h"
#include "world/coaster/Cart_Multi_Model.h"

namespace velmora::rides {
namespace {

// Supports stand at every third step, so a multiple of three keeps them evenly spaced across the
// seam of the lap: 108 / 3 gives 36.
constexpr int kSteps = 108;
constexpr float kStationZ = -4.9f;
constexpr float kStationHeight = 0.8f;
// The top of the lawn. Flat shapes are laid a little above it, and above each other, because
// surfaces at the same height would flicker.
constexpr float kGround = 0.12f;

// Out of the station and up the lift, then to and fro across the lot, so that the camera sees each hill from its side.
// clang-format off
const Points kLap{
    {-3, kStationHeight, kStationZ}, {-5.8f, 1.3f, -4.8f}, {-8.1f, 3.3f, -2.8f}, {-8.7f, 5.6f, 0.4f}, {-7.8f, 7.6f, 3.5f},
    {-5.4f, 8, 4.7f}, {-3.7f, 6.6f, 3}, {-3.4f, 2.6f, 0.4f}, {-2.7f, 1, -1.7f}, {-0.5f, 1.2f, -2.3f}, {0.9f, 3.2f, -0.4f},
    {1.1f, 4.3f, 1.7f}, {1.6f, 2.7f, 4}, {3.8f, 1.1f, 5.2f}, {6.5f, 1, 4.6f}, {8.1f, 2.6f, 2.5f}, {8.6f, 3.3f, 0.4f},
    {8.5f, 1.5f, -2.1f}, {7, kStationHeight, -4.4f}, {4, kStationHeight, kStationZ}, {0.5f, kStationHeight, kStationZ}};
// clang-format on

void Track(MeshBuilder& mesh, const Paint& rails, const Paint& bed, Color posts, Color flags) {
    // The same points and step count as in CoasterWithTrain, so a cart placed at a fraction of the
    // lap sits on the rails drawn here.
    const Circuit lap(kLap, kSteps);
    // The bed is a triangle hanging below the line of the lap; the rails then run along its two
    // upper edges.
    mesh.Sweep(lap.Line(), {{-0.45f, -0.1f}, {0.45f, -0.1f}, {0, -0.45f}}, bed);
    for (const float side : {-0.47f, 0.47f}) {
        mesh.Sweep(lap.Line(), outline::Moved(outline::Ellipse(Vec2(0.14f), 3), {side, -0.08f}), rails);
    }
    for (int i = 0; i < kSteps; i += 3) {
        // The support stops 0.3 under the line of the lap, inside the bed, and its foot lies
        // straight below at height 0.
        const Vec3 top = lap.Line()[i] - kUp * 0.3f, foot{top.x, 0, top.z};
        // Points sideways and level whichever way the track climbs. The cross product is zero
        // where the track runs straight up, and that cannot be normalized, so the lap must not
        // have a vertical stretch. The cast is needed because i / kSteps in whole numbers would be
        // 0 for every support.
        const Vec3 across = glm::normalize(glm::cross(kUp, lap.DirectionAt(static_cast<float>(i) / kSteps)));
        // Taller supports stand wider: a top at 5 puts each foot 0.3 + 0.3 = 0.6 from the middle,
        // while the legs come within 0.2 of it at the top.
        const Vec3 straddle = across * (0.3f + 0.06f * top.y);
        for (const float side : {-1, 1})
            mesh.Rod(foot + straddle * side, top + across * (0.2f * side), 0.13f, posts, 3);
        // A brace at every 1.6 of height, ending 0.6 short of the top. A top at 5 gets braces at
        // 1.6 and 3.2, and a top of 2 gets none.
        for (float y = 1.6f; y < top.y - 0.6f; y += 1.6f) {
            // Blends the spread at the foot into the spread at the top by the brace's share of the
            // height, so its ends lie on the sloping legs. The loop runs only for tops above 2.2,
            // so the division is never by zero.
            const Vec3 half = glm::mix(straddle, across * 0.2f, y / top.y);
            mesh.Rod(foot + kUp * y - half, foot + kUp * y + half, 0.09f, posts, 3);
        }
        // As top is 0.3 under the track, flags appear where the track is higher than 4.3. The 0.6
        // sideways keeps the pole outside the rails at 0.47.
        if (top.y > 4) Flag(mesh.At(top - across * 0.6f), 1.5f, flags);
    }
}

void Station(MeshBuilder& mesh, Color accent, Color roof) {
    // Centred at x = 1, the platform reaches from -3.3 to 5.3 and so covers the straight stretch
    // of kLap between x = 4 and x = -3. Moving those points means moving the station as well.
    mesh.At(1, 0, kStationZ).Group([&] {
        mesh.At(0, 0, -0.1f).Box({8.6f, 0.55f, 2.6f}, Topped(accent, kCream));
        mesh.Row(3, {3.8f, 0, 0}, [&] {
            mesh.Tube(
                {{0, 0, -1.1f}, {0, 2.4f, -1.1f}, {0, 3.1f, -0.5f}, {0, 3.1f, 0.5f}, {0, 2.4f, 1.1f}, {0, 0, 1.1f}},
                0.16f, Bands(roof, accent), 4);
            mesh.Row(3, {0, 0, 0.5f}, [&] { Bulb(mesh.Up(3.35f)); });
        });
        Star(mesh.At(3.8f, 3.95f, 0).RotY(90), 0.6f);
        // One string of bunting is drawn from the middle arch to an end arch, and the two mirrors
        // make four of it, two on each side of the track.
        mesh.MirrorZ([&] { mesh.MirrorX([&] { Bunting(mesh, {0, 2.5f, 1.1f}, {3.8f, 2.5f, 1.1f}); }); });
    });
    TicketBooth(mesh.At(5.6f, 0, -2.7f).RotY(-90), accent);
}

void Lawn(MeshBuilder& mesh, Color kerb, Color grass) {
    mesh.Mound(outline::RoundedRect({20, 13}, 4.5f, 5), {{0, 0, kerb}, {0, kGround, kerb}, {-0.3f, kGround, grass}});
}

MeshPtr ClassicGrounds() {
    MeshBuilder mesh;
    Lawn(mesh, kBlue, kLeaf.Mixed(kLime, 0.45f));
    Track(mesh, kRed, Bands(kGold, kOrange), kCream, kBlue);
    Station(mesh, kBlue, kCream);
    // Sand at 0.02 and water at 0.04 above the lawn; the water is 0.3 smaller each way, which
    // leaves a rim of sand.
    mesh.At(4.6f, kGround + 0.02f, 1.2f).Floor(outline::Ellipse({2.1f, 2.7f}, 12), kSand);
    mesh.At(4.6f, kGround + 0.04f, 1.2f).Floor(outline::Ellipse({1.8f, 2.4f}, 12), kWater);
    // Here y is not a position but the height of the tree; the tree itself is placed at ground
    // level.
    for (const Vec3 tree :
         {Vec3(-6, 4, 1.6f), {-5.6f, 3, -1.6f}, {-1.2f, 3.2f, 4.9f}, {-1.3f, 2.4f, 2.2f}, {-3, 2.6f, 5.4f}}) {
        Pine(mesh.At(tree.x, 0, tree.z), tree.y);
    }
    for (const Vec2 bed : {Vec2(2.6f, -2.4f), {9.1f, 1}, {9.1f, -0.2f}, {0.6f, 5.6f}})
        Bush(mesh.At(bed.x, 0, bed.y), 0.55f);
    for (int i = 0; i < 4; ++i) Flower(mesh.At(6.9f, 0, i - 1.4f).RotY(-90), 0.5f, 0.4f, Nth(kBrights, 4 * i));
    return mesh.Build();
}

// All main sizes follow from radius and height. The wall widens between 0.7 and 0.78 of the
// height, and the glowing windows sit at 0.82, in the wide part.
void Turret(MeshBuilder& mesh, float radius, float height) {
    mesh.Group([&] {
        mesh.Lathe({{radius * 1.15f, 0},
                    {radius, height * 0.35f},
                    {radius, height * 0.7f},
                    {radius * 1.25f, height * 0.78f},
                    {radius * 1.25f, height}},
                   Checks(kStone, kStone.Darker(0.1f)), 8);
        mesh.Up(height).Cone(radius * 1.5f, radius * 2.4f, kViolet, 8);
        Flag(mesh.Up(height + radius * 2.2f), 0.9f, kGold);
        mesh.Around(4, [&] { mesh.At(0, height * 0.82f, radius * 1.2f).Box({0.3f, 0.45f, 0.15f}, Glow(kGold)); });
    });
}

MeshPtr DragonsLair() {
    MeshBuilder mesh;
    Lawn(mesh, kStone, kSlate.Lighter(0.2f));
    Track(mesh, kGold, Bands(kViolet, kViolet.Darker(0.25f)), kCocoa, kRed);
    Station(mesh, kRed, kGold);
    mesh.At(4.6f, kGround + 0.02f, 1.4f).Floor(outline::Rounded(outline::Star(3, 1.7f, 5)), Glow(kOrange));
    mesh.At(-6, 0, -0.2f).Scaled(1.05f, 1.2f, 1.05f).Group([&] {
        // The profile turns back inside at the rim. The glowing disc lies 0.15 below that rim,
        // where the inner wall has a radius of 0.55, so the disc's edge at 0.6 is hidden in the
        // wall.
        mesh.Lathe({{2, 0}, {1.3f, 2}, {0.8f, 4.6f}, {0.6f, 4.6f}, {0.5f, 4.3f}}, Gradient(kInk.Lighter(0.15f), kCocoa),
                   7);
        mesh.Up(4.45f).Disc(0.6f, Glow(kGold), 7);
        mesh.Around(3, [&] {
            mesh.Tube({{0, 4.65f, 0.7f}, {0.1f, 3.3f, 1}, {-0.1f, 2, 1.25f}, {0.1f, 0.1f, 1.9f}}, 0.2f,
                      Glow(Gradient(kRed, kGold)), 3);
        });
    });
    Turret(mesh.At(-1.3f, 0, 5), 0.85f, 5);
    // The dome and the three eggs share the centre of the glowing star above, x 4.6 and z 1.4, so
    // these must move together.
    mesh.At(4.6f, 0, 1.4f).Scaled(1, 0.6f, 1).Dome(1.1f, Glow(Gradient(kGold, kLemon)), 7);
    for (int i = 0; i < 3; ++i)
        Egg(mesh.At(4.6f, 0.9f, 1.4f).At(Polar(120 * i, 0.5f)), {0.45f, 0.62f, 0.45f},
            Checks(Nth(kPastels, i), kCream));
    return mesh.Build();
}

MeshPtr Car(CartPosition position) {
    MeshBuilder mesh;
    // The body is 0.1 shorter than the cart and the dark bar below is 0.1 longer, so carts set one
    // length apart show a gap between bodies that the bars bridge.
    mesh.Up(0.12f).BevelBox({1, 0.58f, kCartLength - 0.1f}, 0.16f, Topped(kBlue, kNavy));
    mesh.At(0, 0.6f, -0.46f).TaperedBox({0.85f, 0.45f, 0.2f}, {0.6f, 0.14f}, kCream);
    mesh.Up(0.34f).Box({1.04f, 0.14f, 0.75f}, kCream).Box({0.7f, 0.2f, kCartLength + 0.1f}, kInk);
    if (position == CartPosition::front) {
        mesh.At(0, 0.42f, 0.45f)
            .RotX(90)
            .Scaled(1, 1, 0.65f)
            .Lathe({{0.52f, 0}, {0.42f, 0.45f}, {0.12f, 0.85f}}, Bands(kBlue, kCream), 8);
        Bulb(mesh.At(0, 0.42f, 1.3f), 0.18f);
    }
    if (position == CartPosition::back) Fin(mesh, {{-0.5f, 0.3f}, {-1, 0.6f}, {-1.1f, 1.4f}, {-0.55f, 1}}, 0.12f, kRed);
    return mesh.Build();
}

MeshPtr Dragon(CartPosition position) {
    MeshBuilder mesh;
    Egg(mesh.Up(0.4f), {0.6f, 0.45f, 0.75f}, Gradient(kLemon, kLeaf));
    Fin(mesh, {{-0.7f, 0.5f}, {-0.65f, 1.2f}, {-0.35f, 0.7f}}, 0.14f, kRed);
    // The front cart carries the large wings, and the height of the wing tips follows the span:
    // 0.7 * 1.7 = 1.19 against about 0.67 on the others.
    const float span = position == CartPosition::front ? 1.7f : 0.95f;
    mesh.MirrorX([&] {
        mesh.Sheet(
            {{0.45f, 0.55f, 0.4f}, {span, 0.7f * span, 0}, {0.8f * span, 0.5f * span, -0.6f}, {0.45f, 0.55f, -0.4f}},
            kOrange);
    });
    if (position == CartPosition::back) mesh.At(0, 0.45f, -0.55f).RotX(-70).Cone(0.36f, 1.5f, Gradient(kLeaf, kRed), 5);
    // Middle and back carts are finished here; what follows is the neck, head and flame of the
    // front cart.
    if (position != CartPosition::front) return mesh.Build();

    mesh.Rod({0, 0.4f, 0.5f}, {0, 1.1f, 1}, 0.32f, kLeaf);
    mesh.At(0, 0.95f, 1.15f)
        .BevelBox({0.85f, 0.72f, 0.8f}, 0.2f, kLeaf)
        .At(0, 0.95f, 1.75f)
        .BevelBox({0.65f, 0.42f, 0.7f}, 0.12f, kLime);
    Eyes(mesh.At(0, 1.6f, 1.45f), 0.48f, 0.19f);
    mesh.MirrorX([&] { mesh.At(0.28f, 1.55f, 0.95f).RotX(-35).Cone(0.14f, 0.65f, kCream, 4); });
    mesh.At(0, 1.05f, 2.05f).RotX(90).Lathe({{0.08f, 0}, {0.26f, 0.3f}, {0, 0.85f}}, Glow(Gradient(kGold, kRed)), 5);
    return mesh.Build();
}

// Every cart is loaded by itself; the train shares its meshes for as long as one of them lives.
MeshPtr CartMesh(Look look, CartPosition position) {
    // Weak pointers let a mesh be freed with its last cart. The emptied entries stay in the map,
    // at most one for each pair of look and position.
    static std::map<std::pair<Look, CartPosition>, std::weak_ptr<const Mesh>> inUse;
    // The first request for a pair inserts an empty pointer, which locks to null just as an
    // expired one does, so both cases lead to building the mesh.
    std::weak_ptr<const Mesh>& known = inUse[{look, position}];
    MeshPtr mesh = known.lock();
    // The new mesh is assigned to the owning pointer first and only then noted in the map. Storing
    // it in the weak pointer alone would destroy it at once.
    if (!mesh) known = mesh = look == Look::Classic ? Car(position) : Dragon(position);
    return mesh;
}

}  // namespace

ObjectPtr Coaster(Look look) {
    RideModel ride("coaster");
    AddScenery(ride.Root(), "grounds", look == Look::Classic ? ClassicGrounds() : DragonsLair());
    ride.AddTrack(BezierPath::Smooth(kLap, true));
    return ride.Finish();
}

ObjectPtr CoasterCart(Look look) {
    ObjectPtr cart = Object::Make("cartModel");
    // One cart holds all three shapes, and the component is told which is which; no choice between
    // them is made here.
    auto& variants = cart->Add<Cart_Multi_Model>();
    variants.frontModel = AddPart(*cart, "front", CartMesh(look, CartPosition::front));
    variants.middleModel = AddPart(*cart, "middle", CartMesh(look, CartPosition::middle));
    variants.backModel = AddPart(*cart, "back", CartMesh(look, CartPosition::back));
    return cart;
}

ObjectPtr CoasterWithTrain(Look look) {
    constexpr int kCarts = 6;
    // The leading cart's place as a fraction of the lap. Each cart behind it is kSpacing further
    // back, so the sixth stands at 0.52 - 5 * 0.0175 = 0.4325.
    constexpr float kHead = 0.52f;
    constexpr float kSpacing = 0.0175f;
    ObjectPtr coaster = Coaster(look);
    const Circuit lap(kLap, kSteps);
    for (int i = 0; i < kCarts; ++i) {
        using enum CartPosition;
        lap.Place(AddPart(*coaster, "cart",
                          CartMesh(look, i == 0            ? front
                                         : i == kCarts - 1 ? back
                                                           : middle)),
                  kHead - kSpacing * i);
    }
    return coaster;
}

namespace {

// Registers a maker for each look and not a finished cart: bind_front fixes the look, and each
// call of the maker builds a new cart. The look's number is padded to two digits, so a value of 1
// gives CART_ST0301.
void RegisterCarts() {
    for (const Look look : {Look::Classic, Look::Themed}) {
        engine::Assets::Register(fmt::format("CART_ST03{:02}", static_cast<int>(look)),
                                 std::bind_front(CoasterCart, look));
    }
}

}  // namespace

// The coaster brings no train of its own, so its picture needs one put on the track.
const Listing kCoaster{"ST03", Coaster, CoasterWithTrain};
// Shares the code ST03 with the ride, but passes a function that takes no look and returns
// nothing.
const Listing kCarts{"ST03", RegisterCarts};

}  // namespace velmora::rides
