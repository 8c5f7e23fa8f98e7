#pragma once

#include <algorithm>
#include <bit>
#include <string>
#include <string_view>

namespace engine::utf8 {

inline bool IsContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

// Removes the first character of a text that is not empty, and returns it. A broken one comes back as '?'.
inline char32_t TakeFirst(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    const int length = std::countl_one(lead);
    if (length < 2 || length > 4) return U'?';
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || !IsContinuation(text.front())) return U'?';
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

inline void RemoveLast(std::string& text) {
    while (!text.empty() && IsContinuation(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

inline int Length(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, [](char byte) { return !IsContinuation(byte); }));
}

}  // namespace engine::utf8
