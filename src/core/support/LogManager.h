#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>

#include "platform/scene/ResetOnShutdown.h"

namespace velmora {

// A component's own logger: each line starts with the place that wrote it and may be wrapped in a colour tag.
// Plain lines appear only in debug builds, errors and exceptions always, its own warnings never.
class LogManager {
public:
    using Place = std::source_location;

    static inline bool logsEnabled = true;
    static inline const engine::ResetOnShutdown reset{logsEnabled};

    // The colour is 0xRRGGBB.
    explicit LogManager(std::optional<std::uint32_t> logColor = {}) : logColor(logColor) {}

    static bool ShowLogs() { return logsEnabled; }
    static bool ShowWarnings() { return false; }

    void Log(std::string_view message, Place place = Place::current()) const;
    void LogWarning(std::string_view message, Place place = Place::current()) const;
    void LogError(std::string_view message, Place place = Place::current()) const;
    void LogHandledException(const std::exception& exception) const;
    void LogException(const std::exception& exception) const;

    static std::string GetLogInfo(Place place, std::optional<std::uint32_t> color, std::string_view message);

private:
    std::optional<std::uint32_t> logColor;
};

}  // namespace velmora
