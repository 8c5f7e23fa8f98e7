#pragma once

#include <array>
#include <random>

#include "platform/render/Listed.h"

namespace engine {

// What a particle system looks like. Lengths are in its object's units: metres in the park, canvas units in the UI.
struct ParticleStyle {
    enum class Shape { Disc, Glow, Square, Star, Ring };
    struct Range {
        Range(float value) : Range(value, value) {}
        Range(float least, float most) : least(least), most(most) {}
        float least;
        float most;
    };
    struct Burst {
        int count = 0;
        float time = 0;  // since Play, or since the loop began again
    };

    float duration = 1;
    bool loops = false;
    bool playsOnEnable = false;
    float rate = 0;  // a second, for the duration
    std::vector<Burst> bursts{};

    Vec3 area{0};          // size of the box in which they are born; a burst is born at one spot in it
    Vec3 direction = kUp;  // local
    float spread = 180;    // degrees round that direction; 180 is every way
    Range speed{1};
    Range life{1};
    float gravity = 0;
    float drag = 0;  // a second

    Shape shape = Shape::Disc;
    Range size{1};
    float endSize = 1;  // times the size
    Range spin{0};      // degrees a second, either way
    std::vector<Color> colors{kWhite};
    bool oneColorPerBurst = false;
    Color endTint{1, 1, 1, 0};  // reached over the last part of life, from `fadeFrom` on
    float fadeFrom = 0.5f;
    float trail = 0;        // seconds of its path that a particle is stretched over
    bool additive = false;  // adds light
    bool liesFlat = false;  // on the ground or the water, in place of facing the camera
};

// Emits particles, which stay where they were born when it moves on. Play, Stop and Clear reach the systems on its
// descendants too. It has a random stream of its own, and does no work while it is not playing.
class Particles : public Listed<Particles> {
public:
    explicit Particles(ParticleStyle style = {}) : style(std::move(style)) {}

    ParticleStyle style;
    float simulationSpeed = 1;

    void Play();  // from the beginning
    void Stop();  // emits no more; those alive live on
    void Clear();
    bool IsPlaying() const { return isEmitting || !alive.empty(); }
    bool IsEmitting() const { return isEmitting; }
    int Count() const { return static_cast<int>(alive.size()); }

    // A particle as it is now, in the world.
    struct Speck {
        Vec3 position;
        Vec3 tail;  // where it was `trail` seconds ago
        float size;
        float degrees;
        Color color;

        // Its centre, and half its width and height, in the xy plane of that rotation.
        std::array<Vec3, 3> QuadIn(Quat plane) const;
    };
    std::vector<Speck> Specks() const;

    // Set by CanvasParticles: they then move in the xy plane, and the UI draws them.
    bool isInCanvas = false;

private:
    // Motion has a closed form, so a particle is only ever written when it is born.
    struct Particle {
        Vec3 origin;
        Vec3 velocity;
        double born;
        float life;
        float size;
        float degrees;
        float spin;
        Color color;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Begin();
    Routine Simulate();
    void Emit(float seconds);
    void Spawn(int count);
    Vec3 PositionAt(const Particle& particle, float age) const;
    Vec3 RandomDirection();
    float Random(ParticleStyle::Range range);

    std::vector<Particle> alive;
    std::minstd_rand random;
    RoutineHandle simulation;
    double clock = 0;
    float cycleTime = 0;
    float owed = 0;
    float scale = 1;
    bool isEmitting = false;
};

}  // namespace engine
