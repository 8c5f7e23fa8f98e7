#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>

#include "platform/scene/ResetOnShutdown.h"

namespace engine {
class Object;
}

namespace velmora {

// A component's own logger: each line starts with a line of the call stack and may be wrapped in a colour tag.
// Plain lines appear only in debug builds, errors and exceptions always, its own warnings never.
//
// The stack as the logger sees it counts its own three frames (taking the stack, building the line, the log call)
// and then the caller, whose place the compiler gives: the default index picks the caller, and an index past it has
// no line, so the message goes out bare. A context object puts its path after the line.
class LogManager {
public:
    using Place = std::source_location;
    using Color = std::optional<std::uint32_t>;  // 0xRRGGBB

    static constexpr int DEFAULT_STACKTRACE_INDEX = 3;

    static inline bool logsEnabled = true;
    static inline const engine::ResetOnShutdown reset{logsEnabled};

    explicit LogManager(Color logColor = {}, int stackTraceIndex = DEFAULT_STACKTRACE_INDEX)
        : _stackTraceIndex(stackTraceIndex), _logColor(logColor) {}

    static bool ShowLogs() { return logsEnabled; }
    static bool ShowWarnings() { return false; }

    void Log(std::string_view message, Place place = Place::current()) const;
    void Log(const engine::Object* context, std::string_view message, Place place = Place::current()) const;
    void Log(const engine::Object* context, int stackTraceIndex, Color color, std::string_view message,
             Place place = Place::current()) const;

    void LogError(std::string_view message, Place place = Place::current()) const;
    void LogError(const engine::Object* context, int stackTraceIndex, std::string_view message,
                  Place place = Place::current()) const;

    void LogWarning(std::string_view message, Place place = Place::current()) const;
    void LogWarning(const engine::Object* context, int stackTraceIndex, std::string_view message,
                    Place place = Place::current()) const;

    void LogHandledException(const std::exception& exception) const { LogHandledException(nullptr, exception); }
    void LogHandledException(const engine::Object* context, const std::exception& exception) const;
    void LogException(const std::exception& exception) const { LogException(nullptr, exception); }
    void LogException(const engine::Object* context, const std::exception& exception) const;

    static std::string GetLogInfo(int stackTraceIndex, Color color, std::string_view message,
                                  Place place = Place::current());

private:
    int _stackTraceIndex;
    Color _logColor;
};

}  // namespace velmora
