/*
 * Keeps a requested resolution as a share of the surface width and works out pixel sizes on demand
 * from the size last set.
 */
#include "platform/host/Screen.h"

#include <algorithm>
#include <glm/common.hpp>

namespace engine {
namespace {

constexpr float kSmallestShare = 0.1f;
constexpr float kLargestShare = 2;

glm::ivec2 Scaled(glm::ivec2 size, float share) {
    // At 540x960 a share of 0.25 gives 135x240. The outer max keeps a very small side from
    // rounding to 0.
    return glm::max(glm::ivec2(glm::round(glm::vec2(size) * std::clamp(share, kSmallestShare, kLargestShare))), 1);
}

}  // namespace

void Screen::SetResolution(int width, int /*height*/) {
    resolutionShare = static_cast<float>(width) / static_cast<float>(size.x);
}

glm::ivec2 Screen::Resolution() {
    return Scaled(size, resolutionShare);
}

glm::ivec2 Screen::RenderSize() {
    return Scaled(size, resolutionShare * renderScale);
}

void Screen::SetSize(glm::ivec2 pixels) {
    size = glm::max(pixels, 1);
}

void Screen::Reset() {
    resolutionShare = 1;
    renderScale = 1;
    targetFrameRate = 60;
    neverSleep = false;
}

}  // namespace engine
