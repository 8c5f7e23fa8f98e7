#pragma once

#include <cstdint>

#include "platform/text/DateTime.h"

namespace engine {

// The device's wall clock. It follows the system's unless a windowless host simulates it. Frame time is in Time.
class Clock {
public:
    static DateTime UtcNow();
    static DateTime LocalNow();
    static std::int64_t UnixNow() { return ToUnixSeconds(UtcNow()); }

    // From here on the clock moves only by Advance, and local time is UTC, so that runs repeat anywhere.
    static void Simulate(DateTime start);
    static void Advance(double seconds);
    static void FollowSystem();
};

}  // namespace engine
