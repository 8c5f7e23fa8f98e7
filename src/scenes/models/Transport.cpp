/*
 * Builds the boats, the monorail's cars and track, and its station from a few boxes each, sized by
 * the constants in park Layout so that they fit the places where guests walk.
 */
#include "scenes/models/Transport.h"

#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/park/Layout.h"

namespace velmora {
namespace {

using namespace engine;
using park::kPlatformHeight;

constexpr Color kConcrete = Rgb(0xE4DED2);
constexpr Color kHulls[] = {Rgb(0xF0503C), Rgb(0xFFC83D), Rgb(0x3C8CF0), Rgb(0xF078B4)};

ObjectPtr Model(std::string name, const MeshBuilder& shapes) {
    ObjectPtr root = Object::Make(std::move(name));
    root->Add<MeshRenderer>(shapes.Build());
    return root;
}

}  // namespace

ObjectPtr BoatModel(BoatKind kind) {
    // kHulls must keep the order and length of BoatKind, whose value is the index.
    const Paint hull = Topped(kHulls[static_cast<int>(kind)], kConcrete);
    // kWaterLevel is negative, so this height brings the deck of a floating boat level with the
    // ground.
    return Model("hull", MeshBuilder().BevelBox({park::kBoatWidth, -park::kWaterLevel, park::kBoatLength}, 0.3f, hull));
}

ObjectPtr TrainCarModel() {
    return Model("car", MeshBuilder().BevelBox({park::kTrainWidth, 1.6f, 2.3f}, 0.3f, kWhite));
}

ObjectPtr TrainCabModel() {
    return Model("cab", MeshBuilder().At(0, 0, -0.8f).BevelBox({park::kTrainWidth, 1.6f, 3}, 0.5f, kHulls[0]));
}

ObjectPtr MonorailTrackModel(float length) {
    const Vec3 beam{0.8f, 0.5f, length + park::kTrainLength};
    // Centred between the stations, the beam reaches half a train past both. Its base is lowered
    // by its own height to put the top at kPlatformHeight.
    return Model("track", MeshBuilder().At(0, kPlatformHeight - beam.y, length / 2).Box(beam, kConcrete));
}

ObjectPtr StationModel() {
    MeshBuilder station;
    station.MirrorX([&] {
        // Spans z from 0.6 - 3.4 = -2.8 to 4, so it begins exactly where the ramp below ends.
        station.At(1.9f, 0, 0.6f).Box({1.8f, kPlatformHeight, 6.8f}, kConcrete);
        station.Ribbon({{1.9f, 0, -5.7f}, {1.9f, kPlatformHeight, -2.8f}}, 1.4f, kConcrete);
    });
    return Model("station", station);
}

}  // namespace velmora
