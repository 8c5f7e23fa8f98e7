#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// One event as the server lists it. Times are Unix seconds on the server's clock, and every window is open at both
// ends.
struct ServerEventInfo {
    int EventId = 0;
    std::int64_t StartTime = 0;     // announced from here
    std::int64_t StartBuyTime = 0;  // live from here
    std::int64_t EndTime = 0;
    bool Iap = false;
    std::string AvailVersion{};  // the lowest app version that may show it

    bool IsRunning(std::int64_t now) const { return now < EndTime; }
    bool IsComingSoon(std::int64_t now) const { return StartTime < now && now < StartBuyTime && IsRunning(now); }
    bool IsLive(std::int64_t now) const { return StartBuyTime < now && IsRunning(now); }
};

}  // namespace velmora
