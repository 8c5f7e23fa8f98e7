/*
 * Tells the time from the system clock or, while simulatedStart holds a value, from that start
 * plus the seconds added by Advance.
 */
#include "platform/host/Clock.h"

#include <ctime>
#include <optional>

namespace engine {
namespace {

std::optional<DateTime> simulatedStart;
double simulatedSeconds = 0;

}  // namespace

DateTime Clock::UtcNow() {
    if (simulatedStart) return AddSeconds(*simulatedStart, simulatedSeconds);
    return std::chrono::floor<DateTime::duration>(std::chrono::system_clock::now());
}

DateTime Clock::LocalNow() {
    const DateTime now = UtcNow();
    if (simulatedStart) return now;

    const std::time_t seconds = ToUnixSeconds(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset is in seconds east of UTC, with summer time included: 7200 turns 10:00 into
    // 12:00.
    return now + std::chrono::seconds(local.tm_gmtoff);
}

void Clock::Simulate(DateTime start) {
    simulatedStart = start;
    simulatedSeconds = 0;
}

void Clock::Advance(double seconds) {
    simulatedSeconds += seconds;
}

void Clock::FollowSystem() {
    simulatedStart.reset();
}

}  // namespace engine
