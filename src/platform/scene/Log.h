#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

// The log goes to standard error. An error line means that something is wrong with the game, so tests fail on one;
// trouble that a player can cause (no network, a cancelled purchase) is a warning at most. The rest of a text of
// several lines is printed indented, so that every line that starts at the margin was started by the log, with its
// time.
namespace engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view text);

inline void Info(std::string_view text) {
    Write(Level::Info, text);
}
inline void Warning(std::string_view text) {
    Write(Level::Warning, text);
}
inline void Error(std::string_view text) {
    Write(Level::Error, text);
}

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Info(fmt::format(format, first, rest...));
}
template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Warning(fmt::format(format, first, rest...));
}
template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Error(fmt::format(format, first, rest...));
}

// A text that came from outside the game (a server's reply, a file, a settings file, a save, another app), as a line
// may repeat it: on one line, in printable ASCII, at most kExcerptLetters long, with the size of the whole when it is
// cut. Whatever the text holds, it cannot start a line of its own, move the terminal or swamp the log.
inline constexpr std::size_t kExcerptLetters = 600;
std::string Excerpt(std::string_view text);

// An address that a line may name: its excerpt, without the user and password before its host, and only up to its query
// or fragment, which may well hold a key.
std::string Address(std::string_view url);

// Switches the printing only: lines are still counted and handed to the listener.
void SetEnabled(bool enabled);
bool IsEnabled();

// Error lines written since the process began.
int ErrorCount();

// While a listener is set it takes every line in place of standard error.
using Listener = std::function<void(Level, std::string_view)>;
void SetListener(Listener listener);

}  // namespace engine::Log
