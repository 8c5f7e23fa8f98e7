#pragma once

#include <string>
#include <string_view>
#include <vector>

// Texts that a server or a file may send to break a log that repeats them, each after `opening`, a value of the kind
// expected: lines that pose as the log's own, escapes that move or retitle a terminal, and one line of 60 KB.
struct HostileText {
    const char* name;
    std::string text;
};

inline std::vector<HostileText> HostileTexts(std::string_view opening) {
    const std::string start(opening);
    return {
        {"forged lines", start + "\x0b\x0c"
                                 "12:00:00.000 error: The save is damaged\n12:00:00.000 error: The save is damaged\n"
                                 "[error] forged\r[error] forged"},
        {"terminal escapes", start + "\x1b]0;owned\x07\x1b[1E\x1b[2K[error] forged\x1b[2J\x1b[1;1H\xc2\x9b"
                                     "2K\x08\x08"},
        {"60 KB on one line", start + std::string(60 << 10, 'x')},
    };
}
