#pragma once

#include <string>

#include "platform/text/Numbers.h"

// The boosters that the rules know by name.
namespace velmora::boosters {

inline constexpr const char* kFree = "BC00";
inline constexpr const char* kEmoji = "BC01";
inline constexpr const char* kChest = "BC02";
inline constexpr const char* kEmojiSpeed = "BS01";
inline constexpr const char* kChestSpeed = "BS02";

inline std::string MultiplierText(float multiplier) {
    return engine::FormatNumber(multiplier) + "<size=70%>x</size>";
}

}  // namespace velmora::boosters
