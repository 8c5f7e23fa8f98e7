/*
 * Replaces each occurrence in place, resuming after the inserted text, so a replacement is never
 * searched again.
 */
#pragma once

#include <string>
#include <string_view>

namespace velmora {

inline void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace velmora
