#pragma once

#include <cstdint>
#include <string_view>

#include "platform/services/Analytics.h"

namespace velmora {

// Where the stand-ins put what real services would upload: one JSON line an event, in the data folder. A full file
// replaces the older one beside it, so the two never hold much more than twice kMaxBytes. Anything but a regular file
// in its place is refused rather than waited on, and trouble writing it is told once until it has been written again.
struct EventJournal {
    static constexpr const char* kFile = "analytics.jsonl";
    static constexpr const char* kOlderFile = "analytics.1.jsonl";
    static constexpr std::uintmax_t kMaxBytes = 512 * 1024;

    // {"time": Unix seconds, "service": ..., "event": ..., "params": {...}}
    static void Write(std::string_view service, std::string_view event, const engine::EventParams& params);
};

}  // namespace velmora
