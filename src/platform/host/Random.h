#pragma once

#include <cstdint>
#include <iterator>

namespace engine {

// The game's one source of chance. The same seed gives the same numbers on every machine.
class Random {
public:
    // From min up to but not including max; min when the range is empty.
    static int Range(int min, int max);
    // Between the two, both included.
    static float Range(float min, float max);
    // From 0 to 1, both included.
    static float Value();

    // One element of a list that is not empty.
    template <class List>
    static decltype(auto) Pick(List& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

    static void Seed(std::uint64_t seed);
};

}  // namespace engine
