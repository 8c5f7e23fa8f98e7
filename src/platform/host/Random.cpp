#include "platform/host/Random.h"

#include <cmath>
#include <random>

namespace engine {
namespace {

// The standard fixes this generator's numbers but not what its distributions make of them, so those are done here.
std::mt19937_64 generator;

constexpr std::uint64_t kFloatSteps = 1 << 24;

}  // namespace

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(generator() % span));
}

float Random::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

float Random::Value() {
    return static_cast<float>(generator() % (kFloatSteps + 1)) / kFloatSteps;
}

void Random::Seed(std::uint64_t seed) {
    generator.seed(seed);
}

}  // namespace engine
