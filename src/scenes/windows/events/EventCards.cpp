/*
 * Builds the achievement card and the shop card of the event pass on a bare root widget. Each
 * builder adds its content component to the root, then makes the pictures, texts and states that
 * component may need and stores them in its fields. Alternatives for one place are stacked on each
 * other, and the component is left to fill in the values and choose what shows. Both builders run
 * once for each card made from a template.
 */
#include "scenes/windows/events/EventCards.h"

#include "liveops/events/Event_Achievements_Content.h"
#include "liveops/events/Event_Shop_Content.h"

namespace velmora {
namespace {

namespace anchor = engine::anchor;
using Category = Event_Shop_Data::Category;

constexpr int kAchievementLevels = 3;
constexpr float kPictureSize = 132;
// By category: the ground behind a shop card's picture.
constexpr std::array kShopTones{Tone::Pink, Tone::Blue, Tone::Teal, Tone::Violet};

Widget AddTile(const Widget& parent, Tone tone) {
    const Widget tile = parent.Overlay("tile").Ground(theme::ChipBox(tone));
    // Comes after Ground, which replaces the whole box and would undo the radius.
    tile.Get<engine::Image>().box.radius = 28;
    return tile;
}

Widget AddPicture(const Widget& tile, engine::Sprite sprite, float size = kPictureSize) {
    // Anchoring takes the picture out of the tile's layout, so several can share the centre and a
    // large one does not stretch the tile.
    return tile.Icon(std::move(sprite), size).Anchor(anchor::kCenter);
}

void AddLevelStars(Event_Achievements_Content& card, const Widget& tile) {
    // Builds one row per level, with one, two and three stars, all at the same spot on the tile's
    // lower edge. The rows are pushed in rising order, so objsLv[0] has one star and objsLv[2] has
    // three.
    for (int level = 1; level <= kAchievementLevels; ++level) {
        const Widget stars = tile.Row("stars").Gap(-6).Anchor(anchor::kBottom, {0, -16});
        for (int star = 0; star < level; ++star) stars.Icon("star", 50);
        card.objsLv.push_back(stars);
    }
}

// Fills one slot with three states: the reward still to be earned, the button that collects it,
// and a check mark. The reward amount exists twice, so txtsReward ends up with two labels, the
// pending one first.
void AddAchievementStates(Event_Achievements_Content& card, const Widget& slot) {
    const auto addReward = [&](const Widget& parent, TextStyle style) {
        parent.Icon("token", 62);
        // The style also selects the kind of label: Amount, used on the green button, becomes a
        // Caption outlined to match its ground, and other styles become plain text.
        card.txtsReward.push_back(style == TextStyle::Amount ? parent.Caption("reward")
                                                             : parent.Value("reward", style));
    };

    const Widget pending = slot.Well("objNotComplete").AsRow(8).Pad({12, 0});
    addReward(pending, TextStyle::Heading);
    card.objsNotComplete = {pending};

    // Button's minimum width of 260 would not fit the slot, which is 220 wide, so it is lifted.
    // AsColumn then turns the button's row into a column, with the caption above the reward.
    const Widget claim = slot.Button("btnClaim", Tone::Green).MinSize(0, 0).AsColumn(0).Pad({14, 4, 14, 16}).Pulse();
    claim.Caption("caption", "txt_collect", TextStyle::Tag);
    addReward(claim.Row().Gap(6), TextStyle::Amount);
    card.btnClaim = claim;
    card.objsComplete = {claim};

    const Widget claimed = slot.Row("objClaimed");
    claimed.Icon("check", 104);
    card.objsClaimed = {claimed};
}

// Stacks every possible picture at the centre of the tile and files each under the field that
// switches it. The buff and skin pictures start without a sprite and are also listed in
// imgsDynamic, buff first.
void AddShopPictures(Event_Shop_Content& card, const Widget& tile) {
    const Widget buff = AddPicture(tile, {});
    const Widget skin = AddPicture(tile, {}, 250);
    card.imgsDynamic = {buff, skin};
    card.objsBuff = {buff};
    card.objsSkin = {skin};
    card.objsAdditionalVIPGuest = {AddPicture(tile, "emoji:🤩")};
    card.objsEventToken = {AddPicture(tile, "token")};
    card.objsGem = {AddPicture(tile, "gem")};

    // A bare layer as large as the tile, so the two booster pictures can be switched as a group
    // and also one by one.
    const Widget boost = tile.Child("boost").Fill();
    card.objsBoost = {boost};
    card.objCoinBooster = AddPicture(boost, "bolt");
    card.objSpeedBooster = AddPicture(boost, "firework02_circle");
}

// One button with four faces: price, video, sold out, resting.
void AddShopButton(Event_Shop_Content& card, const Widget& root) {
    // The button component sits on the overlay, so one press handler and one sinking motion serve
    // all four faces. Stretching makes each face cover the whole button, whatever its content.
    const Widget button = root.Overlay("btnClaim").Height(theme::kTapSize).AlignY(engine::Align::Stretch).AsButton();
    card.btnClaim = button;
    const auto addFace = [&](std::string name, Tone tone, engine::Sprite icon) {
        // Each face has its ground before it is returned, so captions added to it are outlined in
        // that face's own tone.
        const Widget face = button.Row(std::move(name)).Ground(theme::ButtonBox(tone)).Gap(8).Pad({14, 4, 14, 16});
        face.Icon(std::move(icon), 56);
        return face;
    };

    const Widget price = addFace("objClaimAble", Tone::Pink, "token");
    card.objsClaimAble = {price};
    card.txtProgressFinish = price.Caption("txtProgressFinish");

    const Widget video = addFace("objAds", Tone::Blue, "video");
    card.objsAds = {video};
    video.Caption("caption", "txt_event_videos_left").FontSize(40);
    card.txtAdsAmount = video.Caption("txtAdsAmount").FontSize(40);

    const Widget soldOut = addFace("objsMax", Tone::Grey, "check");
    card.objsMax = soldOut;
    card.txtMax = soldOut.Caption("txtMax").FontSize(40);

    const Widget resting = addFace("objCooldown", Tone::Grey, "clock");
    card.objsCooldown = {resting};
    card.txtCooldown = resting.Caption("txtCooldown").FontSize(40);
}

}  // namespace

void BuildEventAchievementCard(Widget root) {
    // AsRow changes the card's direction and gap but keeps the padding and ground that AsCard gave
    // it.
    auto& card = root.AsCard().AsRow(20).Add<Event_Achievements_Content>();

    const Widget tile = AddTile(root, Tone::Blue).Size(156, 156);
    card.imgAchievement = AddPicture(tile, "ticket").Named("imgAchievement");
    AddLevelStars(card, tile);

    // The flex lets the texts take the width left between the picture, 156 wide, and the state
    // slot, 220 wide.
    const Widget middle = root.Column("texts").Flex().Gap(12);
    card.txtTitle = middle.Value("txtTitle", TextStyle::Body).FontSize(38).Left();
    const Widget bar = middle.Bar("imgProgress", Tone::Green, 50);
    card.imgProgress = bar;
    // Placed on the track and not on the fill, so the text stays put while the fill changes.
    card.txtProgress = bar.Parent().Value("txtProgress", TextStyle::Tag).Fill();

    AddAchievementStates(card, root.Overlay("state").Size(220, 140).AlignY(engine::Align::Stretch));
}

void BuildEventShopCard(Widget root, Category category) {
    // With equal flex, the cards of one row share its width evenly.
    auto& card = root.AsCard().Pad({14, 14, 14, 22}).Gap(8).Flex().Add<Event_Shop_Content>();
    const bool isSkin = category == Category::skins;

    // The category is used as an index, so kShopTones must follow the order of the enum. A value
    // past its end makes at() throw instead of reading beyond the array.
    const Widget tile = AddTile(root, kShopTones.at(static_cast<size_t>(category))).Height(isSkin ? 260 : 210);
    AddShopPictures(card, tile);
    const Widget level = tile.Pill("level").Pad({16, 2}).Anchor(anchor::kTopLeft, {10, -10});
    card.txtLv = level.Value("txtLv", TextStyle::Tag).FontSize(28);
    // The label is built for skins too and merely hidden, so txtLv refers to a real label on every
    // card.
    if (isSkin) level.Hidden();
    card.txtsReward = {tile.Value("txtReward", TextStyle::Tag).FontSize(36).Anchor(anchor::kBottom, {0, 4})};

    // The fixed height keeps the buttons of neighbouring cards level, however long their titles
    // are.
    card.txtTitle = root.Value("txtTitle", TextStyle::Body).FontSize(34).Height(88);
    AddShopButton(card, root);
}

}  // namespace velmora
