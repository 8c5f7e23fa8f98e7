/*
 * Each public drawing adds its shapes to the builder it is handed, round the origin and up from y
 * = 0, so that it can serve as the draw function of a Prop. A placement such as At or Up holds for
 * the next shape or group alone, so heights in one chain of calls don't add up from shape to
 * shape.
 */
#include "scenes/models/islands/Catalogue.h"

namespace velmora::models {
namespace {

void Log(MeshBuilder& mesh, float length, Color bark) {
    // Tipped over from standing to lying along z, then shifted back by half its length, which
    // centres it on the origin.
    mesh.Up(0.18).RotX(90).Up(-length / 2).Group([&] {
        Post(mesh, 0.21, length, bark, 5);
        mesh.Up(length).RotY(36).Disc(0.21, kSand, 5).RotX(180).Disc(0.21, kSand, 5);
    });
}

}  // namespace

void Fir(MeshBuilder& mesh, Color needles) {
    Post(mesh, 0.18, 0.7, kCocoa, 3);
    // Tiers are 1.5 tall but start only 0.8 apart, so they overlap. The last starts at 2.15 and
    // ends at 3.65.
    for (int tier = 0; tier < 3; ++tier) {
        Shell(mesh.Up(0.55 + 0.8 * tier).RotY(25 * tier), {{1.1 - 0.25 * tier, 0}, {0, 1.5}},
              Gradient(needles.Darker(0.12), needles.Mixed(kLemon, 0.3)), 7);
    }
}

void Cabin(MeshBuilder& mesh, Color roof) {
    Gable(mesh, {2.9, 1.6, 2.6}, kBiscuit, roof);
    // With four sides, a corner radius of 1.42 puts the faces about 1 from the middle, and scaling
    // takes them to 1.52 and 1.37. That is just outside the 2.9 by 2.6 walls, and just behind the
    // door and lower windows at 1.38.
    Shell(mesh.Scaled(1.52, 1, 1.37), {{1.42, 0}, {1.42, 0.32}, {1.42, 0.64}, {1.42, 0.96}, {1.42, 1.28}, {1.42, 1.58}},
          Bands(kWood, kWood.Lighter(0.16)), 4);
    mesh.At(-0.85, 1.8, 0.5).Box({0.55, 1.35, 0.55}, Topped(kStone, kInk)).At(0, 0, -1.6).Box({2.4, 0.16, 0.6}, kSand);
    mesh.MirrorZ([&] {
        Pane(mesh.At(0, 0.16, -1.38), {0.66, 1.1}, kCocoa);
        mesh.MirrorX([&] { Window(mesh.At(0.92, 0.6, -1.38), kGold); });
        Window(mesh.At(0, 1.75, -1.3), kGold);
    });
}

void Tent(MeshBuilder& mesh, Color canvas) {
    mesh.Roof({1.9, 1.45, 2}, Stripes(canvas, canvas.Lighter(0.4)));
    mesh.Triangle({-0.45, 0, -1.02}, {0, 1.15, -1.02}, {0.45, 0, -1.02}, kInk);
    mesh.Beam({0, 1.45, -1.15}, {0, 1.45, 1.15}, 0.1, kCream);
}

void Campfire(MeshBuilder& mesh, Color flame) {
    mesh.Up(0.014).Floor(Blob(Vec2(1.7), 1), kBiscuit);
    mesh.Around(7, [&] { Shell(mesh.At(0, 0, 0.5), {{0.2, 0}, {0, 0.26}}, kStone, 4); });
    mesh.Around(3, [&](int i) {
        Shell(mesh.At(0, 0, 0.13), {{0.14, 0}, {0.24, 0.22}, {0, 0.65 + 0.15 * i}}, Glow(Gradient(flame, kLemon)), 4);
        Log(mesh.At(0, 0, 1.2).RotY(90), 1, kWood);
    });
}

void Lookout(MeshBuilder& mesh, Color roof) {
    mesh.Around(4, [&] {
        mesh.Beam({1, 0, 1}, {0.7, 4.5, 0.7}, 0.18, kWood).Beam({1, 0.4, 0.98}, {-0.8, 2.8, 0.82}, 0.11, kBiscuit);
    });
    mesh.Up(3).Box({2, 0.65, 2}, Topped(kBiscuit, kCocoa)).Up(4.4).TaperedBox({2.4, 1, 2.4}, {0, 0}, roof);
    Flag(mesh.Up(5.3), 0.9, kGold);
}

void Crag(MeshBuilder& mesh, Color top) {
    const auto ledge = [&](Vec3 at, float radius, float height, int seed) {
        mesh.At(at).Mound(Blob({radius, radius * 0.8}, seed, 9), {{0.25, 0, Gradient(kSlate.Lighter(0.2), kStone)},
                                                                  {-0.1, height - 0.25f, top.Darker(0.12)},
                                                                  {-0.1, height, top}});
    };
    ledge({}, 3.6, 1.4, 1);
    // Starts at 1.4, the height of the ledge below. Change either ledge and the firs at 1.4 and
    // 2.8 must follow.
    ledge({0.6, 1.4, 0.6}, 2.1, 1.4, 4);
    for (const Vec3 at : {Vec3{0.9, 2.8, 0.8}, Vec3{-1.9, 1.4, -0.2}, Vec3{-0.1, 2.8, 0.3}}) {
        // The size comes from x: about 0.82, 0.6 and 0.74 for the three firs.
        mesh.At(at).Scaled(0.75 + at.x * 0.08).Group([&] { Fir(mesh, Rgb(0x238B57)); });
    }
}

void Mushrooms(MeshBuilder& mesh, Color caps) {
    // The middle number is a scale, not a height.
    for (const Vec3 each : {Vec3{-0.15, 1, 0.1}, Vec3{0.3, 0.6, -0.2}}) {
        mesh.At(each.x, 0, each.z).Scaled(each.y).Group([&] {
            Post(mesh, 0.13, 0.4, kCream, 3);
            Shell(mesh, {{0.4, 0.34}, {0.26, 0.56}, {0, 0.64}}, caps, 5);
            mesh.Around(2, [&] { mesh.At(0, 0.62, 0.14).RotX(20).Disc(0.08, kWhite, 4); });
        });
    }
}

void GiantMushroom(MeshBuilder& mesh, Color cap) {
    Toadstool(mesh, 1, cap);
    Toadstool(mesh.At(0.62, 0, -0.6), 0.42, kOrange);
}

void Logs(MeshBuilder& mesh, Color bark) {
    for (const Vec2 at : {Vec2{-0.2, 0}, Vec2{0.2, 0}, Vec2{0, 0.32}}) Log(mesh.At(at.x, at.y, 0), 1.2, bark);
}

}  // namespace velmora::models
