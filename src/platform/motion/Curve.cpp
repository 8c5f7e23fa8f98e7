#include "platform/motion/Curve.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

float SlopeBetween(const Curve::Key& from, const Curve::Key& to) {
    return (to.value - from.value) / (to.time - from.time);
}

}  // namespace

Curve::Curve(std::initializer_list<Key> keyframes) : keys(keyframes) {
    if (keys.empty() || std::ranges::adjacent_find(keys, std::greater_equal{}, &Key::time) != keys.end())
        throw std::invalid_argument("A curve needs at least one key, and its keys in rising time.");
    for (size_t i = 0; i < keys.size(); ++i)
        if (!keys[i].slope) keys[i].slope = AutomaticSlope(i);
}

float Curve::AutomaticSlope(size_t index) const {
    if (keys.size() == 1) return 0;
    if (index == 0) return SlopeBetween(keys[0], keys[1]);
    const float before = SlopeBetween(keys[index - 1], keys[index]);
    if (index + 1 == keys.size()) return before;
    const float after = SlopeBetween(keys[index], keys[index + 1]);
    // The harmonic mean, and a level tangent at every peak, keep the curve between its keys.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

float Curve::Evaluate(float time) const {
    // Counting a handful of keys beats searching them: there is no branch to mispredict.
    auto to = keys.begin();
    for (const Key& key : keys) to += key.time <= time;
    if (to == keys.begin()) return keys.front().value;
    if (to == keys.end()) return keys.back().value;

    const Key& from = *(to - 1);
    const float span = to->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    return from.value + (to->value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (*from.slope * rest - *to->slope * t);
}

}  // namespace engine
