/*
 * Makes the monorail's car, cab, track and station, and registers a picture of a train on its
 * track. Coachwork skins the car and the cab from a list of cross-sections, while the track and
 * station are put together from simple solids. The car, cab and station meshes are built on first
 * use and shared, but a track is built on each call because its length varies. Fixed marks the
 * track and station as static; the car and cab are left unmarked.
 */
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelPicture.h"
#include "scenes/models/Transport.h"
#include "scenes/models/islands/Catalogue.h"
#include "scenes/park/Layout.h"

namespace velmora {
namespace {

using namespace models;
using park::kPlatformHeight;

constexpr float kSeaBed = park::kWaterLevel - 0.1f;

// One slice through the train: where it is along it, and how much of the full width and height it has.
struct Rib {
    // A rib of width 0 and height 0 at the same z as a full one closes the train with a flat end.
    float z, width = 1, height = 1;
};

// kSide is the right half of the cross-section from the skirt up to the middle of the roof, and
// its six points bound five bands with one paint each. MirrorX adds the left half. The ribs must
// run in order of rising z, since the pillar test relies on the gap between neighbours.
void Coachwork(MeshBuilder& mesh, const std::vector<Rib>& ribs) {
    constexpr std::array<Vec2, 6> kSide{{{0.75, -0.3}, {1, 0.15}, {1, 0.6}, {0.9, 1.2}, {0.6, 1.55}, {0, 1.62}}};
    const std::array<Paint, 5> paints{kSlate, kRed, Glow(kWater), kWhite, kWhite};
    const auto at = [&](size_t level, const Rib& rib) {
        return Vec3{kSide[level].x * rib.width * park::kTrainWidth / 2, kSide[level].y * rib.height, rib.z};
    };
    mesh.MirrorX([&] {
        for (size_t i = 1; i < ribs.size(); ++i) {
            // In the cab this picks the stretch from z = -0.9 to -0.1, where the height first
            // drops from 1 to 0.62. Asking for a height above 0 keeps the car's flat front end
            // from becoming glass.
            const bool isWindscreen = ribs[i - 1].height == 1 && ribs[i].height < 1 && ribs[i].height > 0;
            const bool isPillar = ribs[i].z - ribs[i - 1].z < 0.25f;
            for (size_t level = 0; level < paints.size(); ++level) {
                // The first match wins, so the order counts: windscreen glass, then red for
                // whatever else tapers, then white where a pillar crosses the window band. The 0.2
                // gaps between ribs are pillars and the wider ones windows. The flat back end has
                // a gap of 0 and so counts as a pillar too.
                const Paint& paint = isWindscreen && level >= 2        ? paints[2]
                                     : ribs[i].height < 1 && level > 0 ? paints[1]
                                     : isPillar && level == 2          ? paints[3]
                                                                       : paints[level];
                mesh.Quad(at(level, ribs[i - 1]), at(level + 1, ribs[i - 1]), at(level + 1, ribs[i]),
                          at(level, ribs[i]), paint);
            }
        }
    });
}

MeshPtr Car() {
    MeshBuilder mesh;
    Coachwork(mesh, {{-1.12, 0, 0}, {-1.12}, {-0.92}, {-0.1}, {0.1}, {0.92}, {1.12}, {1.12, 0, 0}});
    // The dark core is 2.5 long against 2.24 for the bodywork, so it sticks out 0.13 at each end
    // towards the next car.
    mesh.Box({1.3, 1.3, 2.5}, kInk).Up(1.58).Box({0.6, 0.14, 1.2}, kGold);
    return mesh.Build();
}

MeshPtr Cab() {
    MeshBuilder mesh;
    Coachwork(mesh,
              {{-2.3, 0, 0}, {-2.3}, {-2.1}, {-1.1}, {-0.9}, {-0.1, 0.88, 0.62}, {0.5, 0.55, 0.32}, {0.7, 0, 0.1}});
    mesh.MirrorX([&] { Bulb(mesh.At(0.36, 0.42, 0.42), 0.15); });
    return mesh.At(0, 1.58, -1.6).Box({0.6, 0.14, 0.9}, kGold).Build();
}

MeshPtr Track(float length) {
    constexpr float kBeamDepth = 0.5, kSpan = 4.5;
    MeshBuilder mesh;
    const float beam = length + park::kTrainLength;
    // Rounding down stretches the spans to fill the beam: 20 units give 4 spans of 5. The beam
    // must be at least kSpan long, or there would be no span to divide by.
    const int spans = static_cast<int>(beam / kSpan);
    mesh.At(0, 0, length / 2).Row(spans, {0, 0, beam / spans}, [&] {
        // The beam stops 0.03 short of the platform height and the running strip fills that up, so
        // the strip's top is exactly where the train's origin goes.
        mesh.Up(kPlatformHeight - kBeamDepth).Box({0.85, kBeamDepth - 0.03f, beam / spans}, Topped(kBlue, kWhite));
        mesh.Up(kPlatformHeight - 0.03f).Box({0.25, 0.03, beam / spans}, kSlate);
        mesh.Up(kSeaBed).Cylinder(0.95, 0.4, kStone, 8);
        mesh.Up(kSeaBed).TaperedBox({0.6, kPlatformHeight - kBeamDepth - kSeaBed, 0.6}, {1.5, 0.8}, kCream);
    });
    return mesh.Build();
}

MeshPtr Station() {
    // kWalk, kRampFoot and kRampHead match the 1.9, -5.7 and -2.8 in Station in
    // src/scenes/park/Lanes.cpp. Change them together, or the lanes will miss the ramp.
    constexpr float kWalk = 1.9, kRampFoot = -5.7, kRampHead = -2.8, kEnd = 4;
    MeshBuilder mesh;
    mesh.MirrorX([&] {
        mesh.At(kWalk, kSeaBed, (kRampHead + kEnd) / 2)
            .Box({1.8, kPlatformHeight - kSeaBed, kEnd - kRampHead}, Topped(kBlue, kCream));
        mesh.Ribbon({{1.15, kPlatformHeight + 0.01f, kRampHead}, {1.15, kPlatformHeight + 0.01f, kEnd}}, 0.25, kGold);
        Fin(mesh.At(kWalk, 0, 0), {{kRampFoot, 0}, {kRampHead, kPlatformHeight}, {kRampHead, 0}}, 1.4, kCream);

        Points rail{{2.72, 0.9, kRampFoot + 1}};
        // Posts stand at z = -2.8, -1.15, 0.5, 2.15 and 3.8, after the one partway up the ramp.
        for (float z = kRampHead; z < kEnd; z += 1.65f) rail.emplace_back(2.72, kPlatformHeight + 0.55f, z);
        for (const Vec3 top : rail) Post(mesh.At(top.x, 0, top.z), 0.07, top.y, kWhite, 3);
        mesh.Tube(rail, 0.07, kRed, 3);
        mesh.At(2.3, kPlatformHeight, 2.4).RotY(90).Group([&] { Bench(mesh, kRed); });
        mesh.At(2.6, kPlatformHeight, 2.4).Row(2, {0, 0, 2.4}, [&] { Post(mesh, 0.12, 2, kWhite); });
    });
    // The roof stands beyond the doors, so that boarding stays in sight.
    mesh.At(0, kPlatformHeight + 2, 2.4).Row(5, {0, 0, 0.6}, [&](int i) {
        mesh.Plate({{-2.9, -0.1}, {-1.7, 0.7}, {0, 1}, {1.7, 0.7}, {2.9, -0.1}, {1.7, 0.5}, {0, 0.8}, {-1.7, 0.5}}, 0.6,
                   i % 2 ? kWhite : kTeal);
    });
    mesh.At(0, kPlatformHeight + 3.4f, 2.4).MirrorZ([&] {
        mesh.RotX(-90).Cylinder(0.55, 0.14, Topped(kGold, kWhite), 10);
        Pane(mesh.At(0, 0, -0.14), {0.08, 0.4}, kInk);
        Pane(mesh.At(0, 0, -0.14).RotZ(-110), {0.08, 0.3}, kInk);
    });
    return mesh.Build();
}

ObjectPtr Fixed(std::string name, MeshPtr mesh) {
    ObjectPtr root = Showing(std::move(name), std::move(mesh));
    root->Get<MeshRenderer>()->isStatic = true;
    return root;
}

ObjectPtr TrainOnTrack() {
    // A length of -2 makes the beam 2 shorter than a train.
    ObjectPtr root = Showing("monorail", Track(-2));
    root->Adopt(TrainCarModel()).SetLocalPosition({0, kPlatformHeight, -1.6});
    root->Adopt(TrainCabModel()).SetLocalPosition({0, kPlatformHeight, 2});
    return root;
}

}  // namespace

ObjectPtr TrainCarModel() {
    static const MeshPtr mesh = Car();
    return Showing("car", mesh);
}

ObjectPtr TrainCabModel() {
    static const MeshPtr mesh = Cab();
    return Showing("cab", mesh);
}

ObjectPtr MonorailTrackModel(float length) {
    return Fixed("track", Track(length));
}

ObjectPtr StationModel() {
    static const MeshPtr mesh = Station();
    return Fixed("station", mesh);
}

void RegisterMonorailPicture() {
    RegisterModelSprite("model:ST15", TrainOnTrack, {.yaw = 215, .pitch = 20});
}

}  // namespace velmora
