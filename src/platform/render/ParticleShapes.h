#pragma once

#include "platform/render/Particles.h"

namespace engine {

inline constexpr int kParticleShapeCount = static_cast<int>(ParticleStyle::Shape::Ring) + 1;

// How much of each pixel of a square picture the shape covers, from 0 to 255.
std::vector<std::uint8_t> ShapeCoverage(ParticleStyle::Shape shape, int pixels);

}  // namespace engine
