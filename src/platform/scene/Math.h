#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

// The world is left-handed: x right, y up, z forward. Angles in game code are degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kTau = 2 * kPi;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

// sRGB with straight alpha, each channel from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color Mixed(Color to, float t) const {
        return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
    }
    constexpr Color Lighter(float amount) const { return Mixed({1, 1, 1, a}, amount); }
    constexpr Color Darker(float amount) const { return Mixed({0, 0, 0, a}, amount); }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr bool operator==(const Color&) const = default;
};

// Rgb(0xFFC83D)
constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
    const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// t is clamped to 0..1; glm::mix is the unclamped form.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

// The shortest signed turn between two angles.
float DeltaAngle(float fromDegrees, float toDegrees);

Quat AngleAxis(float degrees, Vec3 axis);

// Rolls about z, then pitches about x (positive looks down), then turns about y (positive turns right).
Quat Euler(float x, float y, float z);
Vec3 EulerAngles(Quat rotation);

// The rotation whose forward is that direction; none when the direction is zero.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

}  // namespace engine
