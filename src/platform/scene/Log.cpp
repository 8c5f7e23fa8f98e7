/*
 * Sends log lines to a listener if one is set and otherwise to stderr, and counts the errors. It
 * also prepares foreign text for a log line: Excerpt escapes and shortens it, and Address strips
 * an address of its login, query and fragment first.
 */
#include "platform/scene/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <array>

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

constexpr std::string_view kIndent = "    ";

// Lines after the first are set in, so that they do not look like entries of their own.
std::string Indented(std::string_view text) {
    std::string indented;
    for (const char letter : text) {
        indented += letter;
        if (letter == '\n') indented += kIndent;
    }
    return indented;
}

// The escaped form of one byte, which no excerpt cuts in two.
std::string Escaped(char letter) {
    const auto code = static_cast<unsigned char>(letter);
    if (letter == '\\') return "\\\\";
    if (letter == '\n') return "\\n";
    if (code >= 0x20 && code < 0x7F) return std::string(1, letter);
    return fmt::format("\\x{:02x}", code);
}

}  // namespace

void Write(Level level, std::string_view text) {
    // Indexed by the value of Level, so the two must keep the same order.
    static constexpr std::array kLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    // Counted even when printing is off or a listener takes the text.
    if (level == Level::Error) ++errorCount;
    if (currentListener) {
        currentListener(level, text);
    } else if (printing) {
        const std::string printed = text.find('\n') == std::string_view::npos ? std::string(text) : Indented(text);
        Console().log(kLevels[static_cast<size_t>(level)], spdlog::string_view_t(printed.data(), printed.size()));
    }
}

std::string Excerpt(std::string_view text) {
    std::string excerpt;
    std::size_t taken = 0;
    for (; taken < text.size(); ++taken) {
        const std::string letter = Escaped(text[taken]);
        // The limit applies to the escaped text, where a line break takes two letters and an
        // unprintable byte four.
        if (excerpt.size() + letter.size() > kExcerptLetters) break;
        excerpt += letter;
    }
    if (taken < text.size()) excerpt += fmt::format(" ... ({} bytes in all)", text.size());
    return excerpt;
}

std::string Address(std::string_view url) {
    // Cut first, so that an '@' or "://" in the query is not mistaken for part of the address.
    url = url.substr(0, url.find_first_of("?#"));
    // The user and password stand after "scheme://", or at the start of an address given with no scheme, which the
    // HTTP client takes as one for its default. A mail link has none.
    std::size_t authority = 0;
    if (const auto scheme = url.find("://"); scheme != std::string_view::npos) {
        authority = scheme + 3;
    } else if (url.starts_with("mailto:")) {
        return Excerpt(url);
    }
    // Without a slash, find gives npos, and the length is still large enough to reach the end.
    const std::string_view host = url.substr(authority, url.find('/', authority) - authority);
    // The last '@' counts, as a password may hold one too. For "u:p@host/a" it is at 3, which
    // leaves "host/a".
    if (const auto at = host.rfind('@'); at != std::string_view::npos) {
        return Excerpt(fmt::format("{}{}", url.substr(0, authority), url.substr(authority + at + 1)));
    }
    return Excerpt(url);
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
