#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// One event as the server lists it. Times are Unix seconds on the server's clock.
struct ServerEventInfo {
    int EventId = 0;
    std::int64_t StartTime = 0;     // announced from here
    std::int64_t StartBuyTime = 0;  // live from here
    std::int64_t EndTime = 0;
};

}  // namespace velmora
