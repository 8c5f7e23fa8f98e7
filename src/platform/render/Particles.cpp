/*
 * Runs a particle system as a routine that wakes once a frame for as long as it emits or has
 * particles alive. Begin starts it, Emit decides how many are due, and Spawn records how each one
 * starts out. Nothing is moved afterwards: Specks works out each place from the particle's age on
 * the shared `clock`.
 */
#include "platform/render/Particles.h"

namespace engine {

void Particles::OnEnable() {
    Listed::OnEnable();
    // Begin and not Play, so that systems on descendants follow their own `playsOnEnable`.
    if (style.playsOnEnable) Begin();
}

void Particles::OnDisable() {
    Listed::OnDisable();
    isEmitting = false;
    alive.clear();
}

void Particles::Play() {
    for (Particles* system : GetObject().GetAllInChildren<Particles>()) system->Begin();
}

void Particles::Stop() {
    for (Particles* system : GetObject().GetAllInChildren<Particles>()) system->isEmitting = false;
}

void Particles::Clear() {
    for (Particles* system : GetObject().GetAllInChildren<Particles>()) system->alive.clear();
}

void Particles::Begin() {
    if (!GetObject().IsActive() || !IsEnabled()) return;
    // Fresh generators all start from the same seed. Mixing in the frame and the place makes
    // systems that start together differ.
    random.seed(random() + Time::Frame() + std::hash<float>()(GetObject().Position().x));
    cycleTime = 0;
    isEmitting = true;
    // A simulation that is still running is kept, as a second one would advance the clock twice a
    // frame. Particles already alive live on.
    if (!simulation) simulation = Run(Simulate());
}

// Emission begins a frame late, so that a system may be played first and put in place afterwards.
Routine Particles::Simulate() {
    while (IsPlaying()) {
        co_await NextFrame();
        const float seconds = Time::Delta() * simulationSpeed;
        clock += seconds;
        std::erase_if(alive, [this](const Particle& particle) { return clock - particle.born >= particle.life; });
        if (isEmitting) Emit(seconds);
    }
}

void Particles::Emit(float seconds) {
    const float before = cycleTime;
    cycleTime += seconds;
    for (const auto [count, time] : style.bursts) {
        // The start of the span counts and its end does not, so a burst at 0 fires in the first
        // frame and none fires twice in a cycle.
        if (before <= time && time < cycleTime) Spawn(count);
    }
    // The fraction is carried over: at 30 a second and 0.02 seconds a frame, 0.6 is owed, then
    // 1.2, which spawns one and leaves 0.2.
    for (owed += style.rate * seconds; owed >= 1; --owed) Spawn(1);

    if (cycleTime <= style.duration) return;
    cycleTime = 0;
    isEmitting = style.loops;
}

void Particles::Spawn(int count) {
    // `colors` must not be empty, or this takes a remainder by zero.
    const auto anyColor = [this] { return style.colors[random() % style.colors.size()]; };
    const Object& emitter = GetObject();
    // Drawn once per call, so a burst shares one spot, while particles that come by rate each get
    // their own.
    const Vec3 origin =
        emitter.ToWorld(style.area * Vec3{Random({-0.5f, 0.5f}), Random({-0.5f, 0.5f}), Random({-0.5f, 0.5f})});
    const Quat rotation = emitter.Rotation();
    const Color burstColor = anyColor();
    // Kept for PositionAt, which scales gravity by it, so a new value also bends the paths of
    // those already alive.
    scale = std::abs(emitter.Scale().x);

    for (int i = 0; i < count; ++i) {
        const Vec3 direction = rotation * RandomDirection();
        alive.push_back({.origin = origin,
                         .velocity = direction * Random(style.speed) * scale,
                         .born = clock,
                         .life = Random(style.life),
                         .size = Random(style.size) * scale,
                         .degrees = Random({0, 360}),
                         .spin = Random(style.spin) * (i % 2 ? -1.0f : 1.0f),
                         .color = style.oneColorPerBurst ? burstColor : anyColor()});
    }
}

Vec3 Particles::RandomDirection() {
    const Vec3 axis = glm::normalize(style.direction);
    if (isInCanvas) return AngleAxis(Random({-style.spread, style.spread}), kForward) * axis;

    // An axis close to vertical takes another partner, since the cross product of parallel vectors
    // is zero and cannot be normalized.
    const Vec3 side = glm::normalize(glm::cross(axis, std::abs(axis.y) < 0.9f ? kUp : kRight));
    // Choosing the cosine evenly spreads directions evenly over the cap; choosing the angle evenly
    // would crowd them round the axis.
    const float along = Random({std::cos(glm::radians(style.spread)), 1});
    return axis * along + AngleAxis(Random({0, 360}), axis) * side * std::sqrt(std::max(0.0f, 1 - along * along));
}

float Particles::Random(ParticleStyle::Range range) {
    return Lerp(range.least, range.most, static_cast<float>(random()) / static_cast<float>(std::minstd_rand::max()));
}

Vec3 Particles::PositionAt(const Particle& particle, float age) const {
    const bool drags = style.drag > 0;
    // Speed decays exponentially under drag, and these are its first and second integrals over
    // time. At drag 2 and age 1 they are 0.432 and 0.284, against 1 and 0.5 without drag. The
    // undragged case is apart because drag divides.
    const float coasted = drags ? -std::expm1(-style.drag * age) / style.drag : age;
    const float fallen = drags ? (age - coasted) / style.drag : age * age / 2;
    return particle.origin + particle.velocity * coasted - kUp * (style.gravity * scale * fallen);
}

std::array<Vec3, 3> Particles::Speck::QuadIn(Quat plane) const {
    const Vec2 travelled(glm::conjugate(plane) * (position - tail));
    const float length = glm::length(travelled);
    // A particle with a trail points along its path and ignores `degrees`. Size 2 with a trail of
    // 4 gives half extents of 1 and 3, so the quad reaches half a size past both ends.
    const Vec2 along = length > 0 ? travelled / length : Vec2(AngleAxis(degrees, kForward) * kUp);
    return {(position + tail) * 0.5f, plane * Vec3(along.y, -along.x, 0) * (size / 2),
            plane * Vec3(along, 0) * ((size + length) / 2)};
}

std::vector<Particles::Speck> Particles::Specks() const {
    std::vector<Speck> specks;
    specks.reserve(alive.size());
    for (const Particle& particle : alive) {
        const auto age = static_cast<float>(clock - particle.born);
        const float progress = InverseLerp(0, particle.life, age);
        // The tail's age stops at 0, so a young particle's trail begins where it was born.
        specks.push_back({PositionAt(particle, age), PositionAt(particle, std::max(0.0f, age - style.trail)),
                          particle.size * Lerp(1.0f, style.endSize, progress), particle.degrees + particle.spin * age,
                          particle.color * kWhite.Mixed(style.endTint, InverseLerp(style.fadeFrom, 1, progress))});
    }
    return specks;
}

}  // namespace engine
