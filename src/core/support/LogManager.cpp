/*
 * Builds log lines and passes them to the engine's log by severity. The short overloads fill in
 * the logger's own index and colour and forward to the full ones, which check whether that kind of
 * line is shown, have GetLogInfo build the text and let WithContext append the object's path. The
 * caller's place is handed along explicitly at each step, since a default argument taken again
 * inside would name this file instead.
 */
#include "core/support/LogManager.h"

#include <array>

#include "platform/scene/Log.h"
#include "platform/scene/Object.h"

namespace velmora {
namespace {

// Where the context object stands, after the text that it comes with.
std::string WithContext(std::string text, const engine::Object* context) {
    if (context) text += fmt::format(" ({})", context->Path());
    return text;
}

// The call stack as the logger knows it, nearest frame first.
std::array<std::string, 4> StackLines(const std::source_location& caller) {
    const std::string_view file = caller.file_name();
    return {"LogManager.StackTrace", "LogManager.GetLogInfo", "LogManager.Log",
            fmt::format("{}:{}", file.substr(file.rfind('/') + 1), caller.line())};
}

}  // namespace

void LogManager::Log(std::string_view message, Place place) const {
    Log(nullptr, _stackTraceIndex, _logColor, message, place);
}

void LogManager::Log(const engine::Object* context, std::string_view message, Place place) const {
    Log(context, _stackTraceIndex, _logColor, message, place);
}

void LogManager::Log(const engine::Object* context, int stackTraceIndex, Color color, std::string_view message,
                     Place place) const {
    if (ShowLogs()) engine::Log::Info(WithContext(GetLogInfo(stackTraceIndex, color, message, place), context));
}

void LogManager::LogError(std::string_view message, Place place) const {
    LogError(nullptr, _stackTraceIndex, message, place);
}

void LogManager::LogError(const engine::Object* context, int stackTraceIndex, std::string_view message,
                          Place place) const {
    // Passes no colour, so errors come without the tag even when the logger has one.
    engine::Log::Error(WithContext(GetLogInfo(stackTraceIndex, std::nullopt, message, place), context));
}

void LogManager::LogWarning(std::string_view message, Place place) const {
    LogWarning(nullptr, _stackTraceIndex, message, place);
}

void LogManager::LogWarning(const engine::Object* context, int stackTraceIndex, std::string_view message,
                            Place place) const {
    if (ShowWarnings()) {
        engine::Log::Warning(WithContext(GetLogInfo(stackTraceIndex, _logColor, message, place), context));
    }
}

// Goes straight to the engine's log, so it appears although ShowWarnings turns LogWarning off.
void LogManager::LogHandledException(const engine::Object* context, const std::exception& exception) const {
    engine::Log::Warning(WithContext(fmt::format("Handled exception: {}", exception.what()), context));
}

void LogManager::LogException(const engine::Object* context, const std::exception& exception) const {
    engine::Log::Error(WithContext(exception.what(), context));
}

std::string LogManager::GetLogInfo(int stackTraceIndex, Color color, std::string_view message, Place place) {
    const auto lines = StackLines(place);
    // A negative index counts as having no line, just like one of 4 or more, so the array is not
    // read out of range.
    if (stackTraceIndex < 0 || stackTraceIndex >= std::ssize(lines)) {
        return color ? fmt::format("<color=#{:06X}>{}</color>", *color, message) : std::string(message);
    }
    const std::string& line = lines[static_cast<size_t>(stackTraceIndex)];
    const std::string text = message.empty() ? line : fmt::format("{}:{}", line, message);
    return color ? fmt::format("<color=#{:06X}>{}</color>", *color, text) : text;
}

}  // namespace velmora
