#include "core/Data.h"
#include "core/design/Database.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/storage/Assets.h"
#include "scenes/models/RideModel.h"
#include "scenes/park/Layout.h"
#include "world/structures/StructuresData.h"

// Plain models that keep the game playable when the workbook names a skin that nobody has modelled yet.

namespace velmora {
namespace {

using namespace engine;

constexpr std::array kColors{Rgb(0xF04C42), Rgb(0x2CA2F2), Rgb(0xFFB422), Rgb(0xA05AF0), Rgb(0xFA66A0)};
constexpr Color kCream = Rgb(0xFFF3D6), kWood = Rgb(0xD9974E), kDarkWood = Rgb(0x9A6638);

ObjectPtr Roundabout(Color color, float radius, int seats) {
    constexpr float kDeckHeight = 0.4f;
    RideModel ride("roundabout");
    MeshBuilder m;
    m.Cylinder(radius, kDeckHeight, Topped(color, kCream), 16).Cylinder(radius * 0.14f, radius, kCream);
    m.Up(radius * 0.8f).Cone(radius * 0.6f, radius * 0.4f, Stripes(color, kCream));
    m.Around(seats, [&] { m.At(0, kDeckHeight, radius * 0.8f).Cylinder(0.5f, 0.25f, color, 8); });
    Object& deck = AddPart(ride.Root(), "deck", m.Build());

    // Fills the ring a quarter turn at a time, so that the first four riders sit opposite each
    // other. With 12 seats the yaws run 0, 90, 180, 270, then 30, 120 and so on. They match the
    // evenly spaced stools as long as `seats` is a multiple of 4.
    for (int i = 0; i < seats; ++i) {
        const int quarterTurns = i % 4, nextTo = i / 4;
        const float yaw = 90.0f * quarterTurns + 360.0f * nextTo / seats;
        // The extra 90 degrees make the rider look the way the deck turns, not outwards.
        ride.AddSeat(deck, AngleAxis(yaw, kUp) * Vec3{0, kDeckHeight + 0.25f, radius * 0.8f}, yaw + 90);
    }
    // A whole turn ends in the pose it began with, and smoothstep starts and stops it gently: t =
    // 0.25 gives 0.156, or about 56 degrees.
    ride.Animate([&deck](float t) { deck.SetLocalRotation(AngleAxis(360 * glm::smoothstep(0.0f, 1.0f, t), kUp)); });
    return ride.Finish();
}

ObjectPtr Coaster(Color color) {
    // The closing stretch, from the last point back to the first, stays at 0.6 and so leaves a
    // level station just before the start.
    const auto lap = BezierPath::Smooth(
        {{4, 0.6f, -5}, {9, 2, 0}, {5, 6, 5}, {0, 2, 5}, {-5, 4, 5}, {-9, 1.5f, 0}, {-5, 0.6f, -5}}, true);
    RideModel ride("coaster");
    ride.AddTrack(lap);

    constexpr int kPieces = 48;
    const auto& track = *ride.Root().Get<BezierPath>();
    MeshBuilder m;
    MeshBuilder::Points line;
    // Samples at equal distances along the lap, 0.2 below the path the carts follow. Each third
    // sample also gets a post from the ground, 16 in all.
    for (int i = 0; i < kPieces; ++i) {
        const Vec3 point = line.emplace_back(track.PointAt(track.Length() * i / kPieces) - kUp * 0.2f);
        if (i % 3 == 0) m.Beam({point.x, 0, point.z}, point, 0.25f, kCream);
    }
    // The loop stops one step short of the full lap, so the first point is repeated to close the
    // rail.
    line.push_back(line.front());
    AddScenery(ride.Root(), "track", m.Tube(line, 0.25f, color).Build());
    return ride.Finish();
}

ObjectPtr Still(std::string name, const MeshPtr& mesh) {
    RideModel model(std::move(name));
    AddPart(model.Root(), "mesh", mesh);
    return model.Finish();
}

MeshPtr Boardwalk(float length, float width, float rise) {
    // Rounds down, then stretches the spacing to fill the length: 10 gives 16 planks, 0.625 apart.
    // A length under 0.6 gives none.
    const int planks = static_cast<int>(length / 0.6f);
    MeshBuilder m;
    for (int i = 0; i < planks; ++i) {
        const float t = (i + 0.5f) / planks;
        // Half a sine wave: level with the ground at both ends and `rise` high in the middle. A
        // rise of 0 keeps a pier flat.
        const float top = rise * std::sin(kPi * t);
        m.At(0, top - 0.2f, length * t)
            .Box({width, 0.22f, length / planks - 0.05f}, i % 2 ? kWood : kWood.Lighter(0.1f));
        if (i % 3 != 0) continue;
        m.MirrorX([&] { m.At(width / 2, park::kWaterLevel, length * t).Cylinder(0.18f, top + 1.7f, kDarkWood, 6); });
    }
    return m.Build();
}

float BridgeLength(std::string_view uid) {
    for (const park::IslandLayout& island : park::Islands()) {
        if (island.bridge && island.bridge->uid == uid) return glm::distance(island.bridge->from, island.bridge->to);
    }
    // A bridge that no island lists still gets a deck, as long as a pier.
    return park::kPierLength;
}

ObjectPtr ModelOf(const StructuresData& structure, Color color) {
    if (structure.isPier) return Still("pier", Boardwalk(park::kPierLength, park::kPierWidth, 0));
    if (structure.isBridge) {
        return Still("bridge", Boardwalk(BridgeLength(structure.uniqueID), park::kBridgeWidth, park::kBridgeRise));
    }
    if (structure.uniqueID == kCoasterUID) return Coaster(color);
    return structure.IsFree() ? Roundabout(color, 2.2f, 4) : Roundabout(color, 4.6f, 12);
}

ObjectPtr Carriage(Color color, Vec3 size) {
    return Still("carriage", MeshBuilder().BevelBox(size, 0.15f, Topped(color, kCream)).Build());
}

}  // namespace

void RegisterFallbackModels() {
    size_t count = 0;
    for (const auto& structure : Design().data.structuresDatas) {
        for (const auto& skin : structure->skinsDatas) {
            // Counts skins that have a model too, so a skin's colour depends on its place in the
            // data and not on which models are missing. The sixth skin gets the first colour
            // again.
            const Color color = kColors[count++ % kColors.size()];
            if (!Assets::Has(skin->uniqueID)) RegisterSkin(skin->uniqueID, [=] { return ModelOf(*structure, color); });

            const std::string cart = "CART_" + skin->uniqueID;
            if (structure->uniqueID == kCoasterUID && !Assets::Has(cart)) {
                Assets::Register(cart, [=] { return Carriage(color, {1, 0.55f, kCartLength}); });
            }
        }
    }
}

}  // namespace velmora
