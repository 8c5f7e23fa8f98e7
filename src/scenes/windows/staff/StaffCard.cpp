/*
 * Lays out a staff card's frames, picture, name, card bar and level badge, and stores the parts
 * that change in the StaffCardView it is given. Lengths are written for a card 310 wide and Scaled
 * converts them, so one layout serves every size. The constructor has to run first, since the
 * level-up mark and the lock find the bar and the name by the names it gave them.
 */
#include "scenes/windows/staff/StaffCard.h"

#include "progression/staff/StaffCardView.h"

namespace velmora {
namespace {

namespace anchor = engine::anchor;

// The roster's card; every other is this one scaled.
constexpr float kWidth = 310;
constexpr float kHeight = 440;
constexpr float kMargin = 16;
constexpr float kPictureHeight = 250;
constexpr float kBarHeight = 52;
constexpr float kBarBottom = 26;

// Same order as kRarityLooks, because callers use one index for both. A fourth look needs a fourth
// list here, or index 3 would read past the array.
std::array<std::vector<engine::Ref<engine::Object>>*, 3> RarityObjectsOf(StaffCardView& view) {
    return {&view.objsRarityCommon, &view.objsRarityRare, &view.objsRarityEpic};
}

}  // namespace

StaffCard::StaffCard(Widget root, StaffCardView& view, float width) : root(root), scale(width / kWidth) {
    root.Size(width, Scaled(kHeight));
    // The frames go in first so that the picture, the name and the bar, as later siblings, are
    // drawn over them.
    AddFrames(view);

    // The same rectangle as each frame's backdrop in AddFrames, so move or resize both together.
    const Widget picture = root.Child("picture").Anchor(anchor::kTop, {0, -Scaled(kMargin)});
    picture.Size(Scaled(kWidth - 2 * kMargin), Scaled(kPictureHeight));
    view.imgIcon = picture.Icon({}, Scaled(kPictureHeight - 8)).Named("imgIcon").Anchor(anchor::kBottom, {0, 4});

    // At the roster's size this box runs from 270 to 358 below the top, and the bar starts at 440
    // - 26 - 52 = 362.
    root.Value("name", TextStyle::Tag)
        .FontSize(Scaled(34))
        .Wrap()
        .Anchor(anchor::kTop, {0, -Scaled(kMargin + kPictureHeight + 4)})
        .Size(Scaled(kWidth - 2 * kMargin), Scaled(88))
        .Get<engine::Label>()
        .lineSpacing = 0.85f;

    const Widget fill = root.Bar("imgExpFill", Tone::Gold, Scaled(kBarHeight));
    const Widget track = fill.Parent().Anchor(anchor::kBottom, {0, Scaled(kBarBottom)}).Width(Scaled(kWidth - 44));
    // It starts under the icon's edge, so that the first card shows.
    view.imgExpFill = fill.Fill({Scaled(34), 5, 5, 5});
    view.imgExpFill->fillAmount = 0;
    // At the roster's size it spans -12 to 50 along the track and hides the first 16 units of the
    // fill, which begins at 34.
    track.Icon("card", Scaled(62)).Anchor(anchor::kLeft, {-Scaled(12), 0});
    view.txtExp = track.Value("txtExp", TextStyle::Tag).FontSize(Scaled(34)).Fill({Scaled(44), 0});

    AddLevelBadge(view);
}

void StaffCard::AddFrames(StaffCardView& view) const {
    for (size_t i = 0; i < kRarityLooks.size(); ++i) {
        const RarityLook& look = kRarityLooks[i];
        const theme::Shades& shades = theme::ShadesOf(look.tone);
        engine::BoxStyle box = theme::CardBox(look.tone);
        box.radius = Scaled(30);
        box.border = Scaled(5);
        box.lip = Scaled(8);
        const Widget frame = root.Child(std::string(look.name)).Fill().Ground(box).Hidden();

        const Widget backdrop = frame.Child("backdrop").Anchor(anchor::kTop, {0, -Scaled(kMargin)});
        backdrop.Size(Scaled(kWidth - 2 * kMargin), Scaled(kPictureHeight))
            .Ground({.radius = Scaled(20),
                     .fill = shades.lip,
                     .fillBottom = shades.light,
                     .border = Scaled(4),
                     .borderColor = shades.line});
        const Widget rays = backdrop.Icon("rays", Scaled(kPictureHeight)).Tint(engine::kWhite.WithAlpha(0.7f));
        // Only epic, the last look, turns its rays. The test is on the tone, so a look that shared
        // it would spin too.
        if (look.tone == kRarityLooks.back().tone) rays.Spin();

        const Widget stars = backdrop.Column("stars").Gap(0).Anchor(anchor::kTopRight, engine::Vec2(-Scaled(10)));
        for (int star = 0; star < look.stars; ++star) stars.Icon("star", Scaled(42));
        RarityObjectsOf(view)[i]->push_back(frame);
    }
}

void StaffCard::AddLevelBadge(StaffCardView& view) const {
    const Widget badge = root.Child("level").Anchor(anchor::kTopLeft, {-Scaled(4), Scaled(4)});
    badge.Size(Scaled(84), Scaled(84)).Ground(theme::ChipBox(Tone::Cream));
    badge.Text("caption", "txt_staff_level_short", TextStyle::Small)
        .FontSize(Scaled(22))
        .Anchor(anchor::kTop, {0, -Scaled(7)});
    view.txtsLv.push_back(
        badge.Value("txtLv", TextStyle::Heading, "?").FontSize(Scaled(46)).Anchor(anchor::kBottom, {0, Scaled(2)}));
}

Widget StaffCard::AddLevelUpMark() const {
    // The track is looked up by a name built on the bar's, so renaming the bar in the constructor
    // breaks this.
    const Widget track = root.Find("imgExpFillTrack");
    const theme::Shades& green = theme::ShadesOf(Tone::Green);
    const Widget mark = track.Child("levelUp").Fill(5).Hidden();
    mark.Ground({.radius = Scaled(kBarHeight), .fill = green.light, .fillBottom = green.base});
    // Above the fill at index 0, but below the card icon and the count, which stay visible on the
    // green.
    mark.Object().SetSiblingIndex(1);
    mark.Icon("upgrade", Scaled(72)).Anchor(anchor::kRight, {Scaled(22), Scaled(8)}).Bob();
    return mark;
}

Widget StaffCard::AddLock() const {
    // Covers all that the constructor made. A level-up mark added later still lies beneath it,
    // being a child of the bar.
    const Widget lock = root.Child("locked").Fill().Hidden();
    lock.Ground({.radius = Scaled(30), .fill = engine::Rgb(0x2B2438, 0.42f)});
    // The name stays above the shade.
    Name().Object().SetSiblingIndex(root.Object().ChildCount());
    // Takes 20 to 86 above the foot, while the bar takes 26 to 78, so a locked card's bar is
    // hidden.
    const Widget plate = lock.Row("plate").Anchor(anchor::kBottom, {0, Scaled(kBarBottom - 6)}).Gap(Scaled(6));
    plate.Size(Scaled(kWidth - 20), Scaled(kBarHeight + 14)).Ground(theme::ChipBox(Tone::Grey)).Pad({Scaled(16), 0});
    plate.Icon("lock", Scaled(44));
    plate.Caption("caption", "txt_staff_not_found", TextStyle::Tag).FontSize(Scaled(30));
    return lock;
}

Widget StaffCard::AddSticker(const Widget& parent, std::string name, Tone tone, std::string_view term) const {
    const Widget sticker = parent.Chip(std::move(name), tone).Pad({Scaled(16), Scaled(2)});
    return sticker.Caption("caption", term, TextStyle::Tag).FontSize(Scaled(32));
}

// Appends to the lists that AddFrames fills, so in a view that has both, a rarity's frame and chip
// can be switched together.
void AddRarityChips(const Widget& parent, StaffCardView& view) {
    const Widget slot = parent.Row("rarity");
    for (size_t i = 0; i < kRarityLooks.size(); ++i) {
        const RarityLook& look = kRarityLooks[i];
        const Widget chip = slot.Chip(std::string(look.name), look.tone).Pad({28, 6}).Hidden();
        for (int star = 0; star < look.stars; ++star) chip.Icon("star", 48);
        chip.Caption("caption", look.term).FontSize(44);
        RarityObjectsOf(view)[i]->push_back(chip);
    }
}

// At a size of 240 the picture is 220 and stands 12 above the foot, which leaves 8 at the top.
Widget AddStaffPortrait(const Widget& parent, float size) {
    const Widget ground = parent.Child("portrait").Size(size, size).Ground(theme::CardBox(Tone::Teal));
    return ground.Icon({}, size - 20).Named("imgIcon").Anchor(anchor::kBottom, {0, 12});
}

}  // namespace velmora
