/*
 * Paints a particle shape as a square mask of bytes, sampling once at each pixel's centre. Apart
 * from the glow, which is a smooth falloff, borders are softened across one pixel by their
 * distance from that centre.
 */
#include "platform/render/ParticleShapes.h"

#include "platform/render/Outline.h"

namespace engine {
namespace {

// `point` runs from -1 to 1 across the picture; `edge` is the width of a pixel in those units.
float Coverage(ParticleStyle::Shape shape, Vec2 point, float edge) {
    static const Outline star = outline::Star(0.85f, 0.38f);
    // `outside` is the distance beyond the border: 0 gives a half, and half a pixel inwards gives
    // full cover.
    const auto within = [edge](float outside) { return Clamp01(0.5f - outside / edge); };
    const float radius = glm::length(point);
    switch (shape) {
        using enum ParticleStyle::Shape;
        case Disc: return within(radius - 0.9f);
        case Glow: return 1 - glm::smoothstep(0.2f, 0.95f, radius);
        case Square: return within(std::max(std::abs(point.x), std::abs(point.y)) - 0.8f);
        // The margin fattens the star and rounds its tips, which reach 0.92. Inside needs its own
        // test because the distance is unsigned.
        case Star: return outline::Contains(star, point) ? 1 : within(outline::DistanceToEdge(star, point) - 0.07f);
        case Ring: return within(std::abs(radius - 0.8f) - 0.1f);
    }
    return 0;
}

}  // namespace

std::vector<std::uint8_t> ShapeCoverage(ParticleStyle::Shape shape, int pixels) {
    const float edge = 2.0f / static_cast<float>(pixels);
    std::vector<std::uint8_t> coverage;
    for (int i = 0; i < pixels * pixels; ++i) {
        // With 4 pixels the centres fall at -0.75, -0.25, 0.25 and 0.75.
        const Vec2 point = (Vec2(i % pixels, i / pixels) + 0.5f) * edge - 1.0f;
        coverage.push_back(static_cast<std::uint8_t>(255 * Coverage(shape, point, edge)));
    }
    return coverage;
}

}  // namespace engine
