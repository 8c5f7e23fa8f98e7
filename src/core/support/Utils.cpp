/*
 * Answers questions about time and connection from the engine's clock and device, converting
 * between time values, seconds and saved stamps.
 */
#include "core/support/Utils.h"

#include "platform/host/Clock.h"
#include "platform/host/Device.h"

namespace velmora {

std::int64_t Utils::GetCurrentTimeSeconds() {
    return engine::Clock::UnixNow();
}

double Utils::GetCurrentTimeSecondsDouble() {
    return GetTotalSeconds(engine::Clock::UtcNow());
}

double Utils::GetTotalSeconds(engine::DateTime time) {
    // Counts from a default time value, which stands for the start of the seconds count.
    return engine::SecondsBetween({}, time);
}

std::string Utils::NowStamp() {
    return engine::DateTimeText(engine::Clock::UtcNow());
}

std::optional<double> Utils::SecondsSince(std::string_view stamp) {
    const auto then = engine::ParseDateTime(stamp);
    if (!then) return std::nullopt;
    return engine::SecondsBetween(*then, engine::Clock::UtcNow());
}

bool Utils::HasInternet() {
    return engine::Device::IsOnline();
}

}  // namespace velmora
