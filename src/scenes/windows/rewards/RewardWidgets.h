#pragma once

// What the windows that offer or hand over a reward have in common.

#include "rewards/RewardLine.h"
#include "scenes/theme/Screen.h"

namespace velmora {

// A window that holds something the player has earned: nothing closes it but its own buttons, and it opens to a chime.
Window AddRewardWindow(Screen& screen, std::string name, std::string_view title, Tone tone);

// An icon and a large figure on a sunken ground. Returns the figure.
Widget AddPrize(const Widget& parent, std::string textName, engine::Sprite icon);
// The same, hidden until there is some of it.
RewardLine AddRewardLine(const Widget& parent, std::string textName, engine::Sprite icon);

// The way to the no-ads pack from a video offer.
Widget AddSkipAdsButton(const Widget& parent, std::string name);

}  // namespace velmora
