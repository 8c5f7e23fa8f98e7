#include "core/support/LogManager.h"

#include "platform/scene/Log.h"

namespace velmora {

void LogManager::Log(std::string_view message, Place place) const {
    if (ShowLogs()) engine::Log::Info(GetLogInfo(place, logColor, message));
}

void LogManager::LogWarning(std::string_view message, Place place) const {
    if (ShowWarnings()) engine::Log::Warning(GetLogInfo(place, logColor, message));
}

void LogManager::LogError(std::string_view message, Place place) const {
    engine::Log::Error(GetLogInfo(place, std::nullopt, message));
}

void LogManager::LogHandledException(const std::exception& exception) const {
    engine::Log::Warning("Handled exception: {}", exception.what());
}

void LogManager::LogException(const std::exception& exception) const {
    engine::Log::Error(exception.what());
}

std::string LogManager::GetLogInfo(Place place, std::optional<std::uint32_t> color, std::string_view message) {
    const std::string_view path = place.file_name();
    std::string line = fmt::format("{}:{}", path.substr(path.rfind('/') + 1), place.line());
    if (!message.empty()) line += fmt::format(":{}", message);
    return color ? fmt::format("<color=#{:06X}>{}</color>", *color, line) : line;
}

}  // namespace velmora
