#include "platform/scene/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine::Log {
namespace {

bool printing = true;
int errorCount = 0;
Listener currentListener;

spdlog::logger& Console() {
    static spdlog::logger console = [] {
        spdlog::logger logger("game", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
        logger.set_pattern("%H:%M:%S.%e %^%l%$: %v");
        return logger;
    }();
    return console;
}

}  // namespace

void Write(Level level, std::string_view text) {
    static constexpr std::array kLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    if (level == Level::Error) ++errorCount;
    if (currentListener) {
        currentListener(level, text);
    } else if (printing) {
        Console().log(kLevels[static_cast<size_t>(level)], spdlog::string_view_t(text.data(), text.size()));
    }
}

void SetEnabled(bool enabled) {
    printing = enabled;
}

bool IsEnabled() {
    return printing;
}

int ErrorCount() {
    return errorCount;
}

void SetListener(Listener listener) {
    currentListener = std::move(listener);
}

}  // namespace engine::Log
