#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/DateTime.h"

namespace velmora {

// The wall clock and the network, as the game's rules ask about them. Seconds are UTC Unix seconds.
struct Utils {
    static std::int64_t GetCurrentTimeSeconds();
    static double GetCurrentTimeSecondsDouble();
    static double GetTotalSeconds(engine::DateTime time);
    static std::chrono::seconds GetElapseTimeSpan(std::int64_t from, std::int64_t to) {
        return std::chrono::seconds(to - from);
    }

    // This moment as the text that the save's `dt` fields hold.
    static std::string NowStamp();
    // Negative when the clock was set back; nothing when the stamp is empty or does not parse.
    static std::optional<double> SecondsSince(std::string_view stamp);

    static bool HasInternet();
};

}  // namespace velmora
