/*
 * Adds moving scenery to the sky: snowfall over a Frost island, and for any other a flock of three
 * gulls circling beyond its first pier. Both loop by themselves once added, the gulls through a
 * clip that calls Circle and the snow through its particle style.
 */
#include "scenes/models/islands/Weather.h"

#include "platform/motion/Animator.h"
#include "platform/render/Particles.h"
#include "scenes/models/Shapes.h"
#include "scenes/park/Layout.h"

namespace velmora::models {
namespace {

// Its wings are raised, so that scaling it in y beats them.
MeshPtr Gull() {
    MeshBuilder mesh;
    mesh.MirrorX([&] {
        mesh.Sheet({{0, 0, 0.38}, {0.11, 0, 0.1}, {0, 0, -0.2}}, Glow(kWhite));
        mesh.Sheet({{0, 0, -0.1}, {0.1, 0, -0.42}, {0, 0, -0.38}}, Glow(kWhite));
        mesh.Sheet({{0, 0, 0.16}, {0.4, 0.2, 0.24}, {0.4, 0.2, 0}, {0, 0, -0.1}}, Glow(kWhite));
        mesh.Sheet({{0.4, 0.2, 0.24}, {0.85, 0.16, -0.1}, {0.4, 0.2, 0}}, Glow(kStone.Lighter(0.4)));
    });
    return mesh.Build();
}

void Circle(Object& flock, float t) {
    // A whole number, so that the wings are in the same pose when the lap starts again.
    constexpr float kBeatsALap = 14;
    for (size_t i = 0; i < flock.ChildCount(); ++i) {
        Object& gull = flock.Child(i);
        const float bearing = 360 * t + 55.0f * i;
        gull.SetLocalPosition(Polar(bearing, 4.0f + i, 0.5f * i));
        gull.SetLocalRotation(Euler(0, bearing + 90, -12));
        // Runs from -0.4 to 1.6, so the wings dip below the body for part of each beat.
        gull.SetLocalScale({1, 0.6f + std::sin(kTau * kBeatsALap * t + i), 1});
    }
}

void AddGulls(Object& sky, Vec3 over) {
    static const MeshPtr gull = Gull();
    Object& flock = sky.AddChild("gulls", over + engine::kUp * 4.0f);
    for (int i = 0; i < 3; ++i) flock.Adopt(Figure(gull));
    flock.Add<Animator>(AnimationClip{"Circle", 13, true, Circle});
}

void AddSnowfall(Object& sky, Vec3 over) {
    // Falling at 1.2 to 1.8 for a life of 4 to 5, a flake covers 4.8 to 9 units, which from 9 up
    // takes it to about the ground at most.
    sky.AddChild("snow", over + Vec3{0, 9, 2})
        .Add<Particles>(ParticleStyle{.loops = true,
                                      .playsOnEnable = true,
                                      .rate = 30,
                                      .area = {34, 2, 66},
                                      .direction = -engine::kUp,
                                      .spread = 25,
                                      .speed = {1.2, 1.8},
                                      .life = {4, 5},
                                      .size = {0.16, 0.3},
                                      .fadeFrom = 0.8});
}

}  // namespace

void AddWeather(Object& sky) {
    for (const park::IslandLayout& island : park::Islands()) {
        if (island.theme == park::IslandTheme::Frost) {
            AddSnowfall(sky, island.centre);
        } else {
            // Taking the front needs at least one pier, so every island without snow must have
            // one.
            const park::PierSpot& pier = island.piers.front();
            AddGulls(sky, pier.shore + park::Heading(pier.yaw) * (park::kPierLength + 3));
        }
    }
}

}  // namespace velmora::models
