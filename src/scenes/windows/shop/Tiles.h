#pragma once

// The shop's product tiles, for the shop and for any window that sells a catalogue row.
// Each dresses an empty widget: AsSmallTile(row.Child("offer").Flex(), Tone::Teal).Initialize(...).

#include "scenes/theme/Widget.h"

namespace velmora {

class IAPAdditionalDescription;
class IAPContent;

// What stands between a small tile's picture and its price.
enum class TileDetail { Amount, Booster, Chest };

// Upright, a third of the shop wide: name, picture, detail and price.
IAPContent& AsSmallTile(const Widget& root, Tone tone, TileDetail detail = TileDetail::Amount);

// What a banner says under its description: the row's short text, or a daily deal's total of all its days.
enum class BannerDetail { ShortText, DailyTotal };

// As wide as a window: the picture on the left; name, description, rewards and price on the right.
IAPContent& AsBannerTile(const Widget& root, Tone tone, bool hasInfoButton = true,
                         BannerDetail detail = BannerDetail::ShortText);

// A reward's picture, or for a booster its multiplier on a disc in its tier's colour.
void AddRewardPicture(const Widget& parent, IAPAdditionalDescription& line, float size);

// A capsule with a clock. Returns its text; the capsule is the parent.
Widget AddTimerPill(const Widget& parent, std::string name, std::string textName);

// The hidden icon of a way to pay. While it shows, its green button takes that tone.
Widget AddPriceIcon(const Widget& button, engine::Sprite icon, Tone tone, float size);

}  // namespace velmora
