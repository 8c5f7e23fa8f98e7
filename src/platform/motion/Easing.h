#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

// Shapes for motion. Each maps a time fraction in 0..1 to a progress that starts at 0 and ends at 1, unless it says
// otherwise.
namespace engine::ease {

constexpr float InQuad(float t) {
    return t * t;
}
constexpr float OutQuad(float t) {
    return 1 - InQuad(1 - t);
}
constexpr float InCubic(float t) {
    return t * t * t;
}
constexpr float OutCubic(float t) {
    return 1 - InCubic(1 - t);
}
constexpr float InOut(float t) {
    return t * t * (3 - 2 * t);
}

// Draws back a little before it sets off.
constexpr float InBack(float t) {
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// Runs a little past the goal and settles.
constexpr float OutBack(float t) {
    return 1 - InBack(1 - t);
}

// Up to 1 in the middle and back to 0: a hop or a flash.
constexpr float Arc(float t) {
    return 4 * t * (1 - t);
}

// One full swing, 0 to 1 to -1 to 0, for looping clips.
inline float Wave(float t) {
    return std::sin(2 * std::numbers::pi_v<float> * t);
}

// The time fraction of a phase that lasts from `begin` to `end` of a longer motion.
constexpr float Phase(float t, float begin, float end) {
    return std::clamp((t - begin) / (end - begin), 0.0f, 1.0f);
}

}  // namespace engine::ease
