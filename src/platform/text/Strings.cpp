/*
 * Trimming narrows a view into the caller's text, changing case works on a copy, and replacing
 * edits the string in place.
 */
#include "platform/text/Strings.h"

#include <algorithm>
#include <locale>

namespace engine {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpaces = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(kSpaces), text.size()));
    // When nothing but spaces is left, npos + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(kSpaces) + 1);
}

std::string Lowered(std::string_view text) {
    std::string result(text);
    for (char& letter : result) letter = std::tolower(letter, std::locale::classic());
    return result;
}

std::string InCapitals(std::string_view text) {
    std::string result(text);
    for (char& letter : result) letter = std::toupper(letter, std::locale::classic());
    return result;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so turning "a" into "aa" still ends.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace engine
