#pragma once

#include <cstdint>
#include <random>

namespace velmora {

// Chance for those who play the game from outside, so that they take no numbers from the game's own source.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : generator(seed) {}

    std::size_t Below(std::size_t count) { return generator() % count; }
    double Between(double low, double high) { return std::lerp(low, high, std::ldexp(generator() >> 11, -53)); }
    bool OneIn(std::size_t count) { return Below(count) == 0; }

    // One element of a list that is not empty.
    template <class List>
    auto& Pick(List& list) {
        return list[Below(std::size(list))];
    }

    template <class List, class Weight>
    auto& Pick(List& list, Weight weightOf) {
        double total = 0;
        for (const auto& each : list) total += weightOf(each);
        double left = Between(0, total);
        for (auto& each : list) {
            left -= weightOf(each);
            if (left < 0) return each;
        }
        return list[0];
    }

private:
    std::mt19937_64 generator;
};

}  // namespace velmora
