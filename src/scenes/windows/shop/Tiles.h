#pragma once

// The shop's product tiles, for the shop and for any window that sells a catalogue row.
// Each dresses an empty widget: AsSmallTile(row.Child("offer").Flex(), Tone::Teal).Initialize(...).

#include "scenes/theme/Widget.h"

namespace velmora {

class IAPContent;

// Upright, a third of the shop wide: name, picture, amount and price. It suits any row.
IAPContent& AsSmallTile(const Widget& root, Tone tone);

// As wide as a window: the picture on the left; name, description, rewards and price on the right.
IAPContent& AsBannerTile(const Widget& root, Tone tone);

}  // namespace velmora
