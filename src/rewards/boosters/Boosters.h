#pragma once

#include <string>

#include "core/design/Uids.h"
#include "platform/text/Numbers.h"

// The boosters that the rules know by name.
namespace velmora::boosters {

inline constexpr const char* kFree = uids::kFreeBooster;
inline constexpr const char* kEmoji = uids::kEmojiBooster;
inline constexpr const char* kChest = uids::kChestBooster;
using uids::kChestSpeed;
using uids::kEmojiSpeed;

inline std::string MultiplierText(float multiplier) {
    return engine::FormatNumber(multiplier) + "<size=70%>x</size>";
}

}  // namespace velmora::boosters
