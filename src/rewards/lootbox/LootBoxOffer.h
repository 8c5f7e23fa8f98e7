#pragma once

#include <string_view>

#include "core/design/Uids.h"

// What the reveal's summary and the information window both need in order to offer a loot box.

namespace engine {
class Label;
}

namespace velmora {

struct IAPContentData;

// The shop's one box that is opened with a video.
inline constexpr std::string_view kVideoBoxUid = uids::kVideoChest;

// False only for a box priced in more gems than the player has.
bool CanAffordBox(const IAPContentData& product);
int VideoOpensLeft(const IAPContentData& product);

// From now on the label counts down the video box's cooldown.
void FollowVideoBoxCooldown(engine::Label& label);

}  // namespace velmora
