#pragma once

// The collectable card that stands for a staff member wherever one is shown, at any size.

#include <array>

#include "scenes/theme/Widget.h"

namespace velmora {

class StaffCardView;

struct RarityLook {
    std::string_view name;
    std::string_view term;
    Tone tone;
    int stars;
};

inline constexpr std::array kRarityLooks{RarityLook{"common", "txt_staff_common", Tone::Blue, 1},
                                         RarityLook{"rare", "txt_staff_rare", Tone::Orange, 2},
                                         RarityLook{"epic", "txt_staff_epic", Tone::Violet, 3}};

// The night sky that cards are shown off against.
inline constexpr engine::BoxStyle kCardBackdrop{.fill = engine::Rgb(0x3B2478), .fillBottom = engine::Rgb(0x11183A)};

// A frame in the rarity's colour around a portrait, a level badge, a name and a card bar, all wired to a view.
class StaffCard {
public:
    StaffCard(Widget root, StaffCardView& view, float width);

    Widget Root() const { return root; }
    Widget Name() const { return root.Find("name"); }
    Widget Picture() const { return root.Find("picture"); }

    // A length of the roster's card, at this card's size.
    float Scaled(float length) const { return length * scale; }

    // Both start hidden. The first turns the bar green under a hopping arrow; the second greys the whole card.
    Widget AddLevelUpMark() const;
    Widget AddLock() const;
    // A small label with a ground of its own, for pinning to the card's edge. Returns the label.
    Widget AddSticker(const Widget& parent, std::string name, Tone tone, std::string_view term = {}) const;

private:
    void AddFrames(StaffCardView& view) const;
    void AddLevelBadge(StaffCardView& view) const;

    Widget root;
    float scale;
};

// A capsule that names the rarity of the view's member.
void AddRarityChips(const Widget& parent, StaffCardView& view);

// A member's portrait alone, on a small tile. Returns the picture.
Widget AddStaffPortrait(const Widget& parent, float size);

}  // namespace velmora
