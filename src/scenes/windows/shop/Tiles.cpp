/*
 * Turns a plain widget into a product tile, small or banner, and fills an IAPContent with
 * references to every part the tile may need. Both kinds are put together from the same picture,
 * checkout and tags, then differ in their details: an amount, a booster or a chest on a small
 * tile; rewards, status and value badge on a banner. Most optional parts start hidden, for
 * IAPContent to show. Along the way the builders collect in objsShownByInfoPanel the parts that a
 * pop-up presents itself. AddPriceIcon, AddTimerPill and AddRewardPicture also serve the offer
 * windows.
 */
#include "scenes/windows/shop/Tiles.h"

#include "platform/ui/VideoClip.h"
#include "rewards/lootbox/LevelUpRewardSlot.h"
#include "shop/tiles/IAPAdditionalDescription.h"
#include "shop/tiles/IAPContent.h"

namespace velmora {
namespace {

namespace anchor = engine::anchor;
using engine::Align;
using engine::Rgb;

constexpr int kRewardSlots = 1;  // a banner pictures only a structure, or coins: the bonus lines say the rest
constexpr int kBonusLines = 3;   // coins, gems, hearts

// Sits on the icon of a way to pay, and gives the button that way's colour for as long as the icon shows.
class PriceTone : public engine::Component {
public:
    explicit PriceTone(Tone tone) : tone(tone) {}

private:
    void OnEnable() override { Paint(tone); }
    // Green is the tone the buy buttons are built with. To change from one icon to another, hide
    // the old one before showing the new one, or this call paints green over the new tone.
    void OnDisable() override { Paint(Tone::Green); }

    void Paint(Tone with) const {
        // The icon has to be a direct child of the button, and the button needs an Image, or there
        // is nothing here to paint.
        engine::Object& button = *GetObject().Parent();
        button.Get<engine::Image>()->box = theme::ButtonBox(with);
        // Labels take the new line colour as well, so that the outline of the price matches the
        // button around it.
        for (auto* label : button.GetAllInChildren<engine::Label>(true)) {
            label->outlineColor = label->shadowColor = theme::ShadesOf(with).line;
        }
    }

    Tone tone;
};

Widget AddTag(const Widget& parent, std::string name, Tone tone, std::string_view term) {
    // Every tag starts hidden, so a product with one tag shows just that one and the row closes up
    // around it.
    const Widget tag = parent.Chip(std::move(name), tone).Pad({18, 2, 18, 4}).Hidden();
    tag.Caption("caption", term, TextStyle::Tag).FontSize(28);
    return tag;
}

// The tags straddle the tile's top edge.
Widget AddTags(const Widget& root, IAPContent& tile) {
    // Tags lie over the tile, so they must not catch taps meant for what is below them.
    const Widget tags = root.Row("tags").Gap(6).Untouchable();
    tile.objOneTimeDeal = AddTag(tags, "objOneTimeDeal", Tone::Violet, "txt_shop_tag_one_time");
    tile.objMostPopular = AddTag(tags, "objMostPopular", Tone::Green, "txt_shop_tag_popular");
    tile.objHot = AddTag(tags, "objHot", Tone::Red, "txt_shop_tag_hot");
    return tags;
}

// The rarer the product, the brighter it shines.
Widget AddPicture(const Widget& parent, IAPContent& tile, float size) {
    // All measures follow from size: 220 on a small tile gives an icon of 202.4 and rays of 264,
    // which reach beyond the picture on each side.
    const Widget stage = parent.Overlay("picture").MinSize(size, size);
    const auto rays = [&](std::string name, engine::Color color) {
        return stage.Icon("rays", size * 1.2f).Named(std::move(name)).Anchor(anchor::kCenter).Tint(color).Hidden();
    };
    // The tiers differ in strength, motion and colour: faint and still, then stronger and turning,
    // then yellow and turning. All three share the centre, so one at a time should show.
    tile.objCommon = rays("objCommon", engine::kWhite.WithAlpha(0.45f));
    tile.objRare = rays("objRare", engine::kWhite.WithAlpha(0.85f)).Spin();
    tile.objEpic = rays("objEpic", Rgb(0xFFF06A)).Spin();
    tile.imgIcon = stage.Icon({}, size * 0.92f).Named("imgIcon");
    // The clip takes the same place and size as the icon, so showing it needs no change to the
    // layout.
    tile.videoPlayer = stage.Icon({}, size * 0.92f).Named("videoPlayer").Hidden().template Add<engine::VideoPlayer>();

    const Widget discount = stage.Chip("discountObj", Tone::Red).Anchor(anchor::kTopRight, {-4, -4}).Pad({12, 2});
    tile.discountObj = discount.Hidden();
    tile.txtDiscountPercent = discount.Caption("txtDiscountPercent", {}, TextStyle::Tag).FontSize(34);
    return stage;
}

void AddInfoButton(const Widget& root, IAPContent& tile, engine::Vec2 offset) {
    // The button itself is invisible and as large as a comfortable tap needs; the player sees only
    // the disc of 64 inside it. The clear ground gives the tap area a surface.
    const Widget button =
        root.Overlay("btnInfo").Size(theme::kTapSize, theme::kTapSize).Ground({.fill = engine::kClear});
    button.AsButton()
        .Anchor(anchor::kTopRight, offset)
        .Overlay("disc")
        .Size(64, 64)
        .Ground(theme::ChipBox(Tone::Blue))
        .Icon("info", 44);
    tile.btnInfo = button;
    tile.objInfo = button;
    // A tile shown inside the pop-up has no use for the button that opens it.
    tile.objsShownByInfoPanel.push_back(button);
}

// The price, or whatever stands in its place.
void AddCheckout(const Widget& slot, IAPContent& tile) {
    // The slot is an overlay of fixed height: buy button, purchased mark and cooldown lie in the
    // same place, and changing between them does not move the rest of the tile.
    slot.Height(theme::kTapSize);
    const Widget buy = slot.Button("buy", Tone::Green).MinSize(0, theme::kTapSize).Pad({20, 6, 20, 18}).Gap(8);
    tile.buy = buy;
    tile.objBuy = buy;
    // Both icons start hidden, so a product paid with real money shows just its price on green.
    tile.objCurrencyIcon = AddPriceIcon(buy, "gem", Tone::Violet, 54).Named("objCurrencyIcon");
    tile.objsAds = {AddPriceIcon(buy, "video", Tone::Blue, 54).Named("objAds")};
    tile.txtNewPrice = buy.Caption("txtNewPrice");
    tile.objDiscountSpacing = buy.Child("objDiscountSpacing").Size(8, 0).Hidden();

    // The price before a discount, small above the button.
    const Widget original = slot.Value("originalPriceObj", TextStyle::Small).FontSize(28);
    // Anchored to the slot's top with an offset, it takes no room from the button. The text and
    // the object to switch are one widget.
    tile.originalPriceObj = original.Anchor(anchor::kTop, {0, 34}).Tint(theme::kSoftInk).Hidden();
    tile.txtOriginalPrice = original;

    const Widget purchased = slot.Pill("objPurchased").Hidden();
    purchased.Icon("check", 50);
    purchased.Text("caption", "txt_shop_purchased", TextStyle::Tag);
    tile.objPurchased = purchased;

    const Widget cooldown = AddTimerPill(slot, "objCooldown", "txtCooldownTimer");
    tile.txtCooldownTimer = cooldown;
    // The timer's text is what gets written, but its parent, the pill with the clock, is what gets
    // shown or hidden.
    tile.objCooldown = cooldown.Parent();
}

void AddBoosterDetail(const Widget& root, const Widget& picture, IAPContent& tile) {
    // The key of each entry picks the fill of the multiplier's disc. The first one is see-through:
    // 0x64 is 100, and 100 / 255 gives an alpha of about 0.39.
    tile.boosterColors = {{"BC03", Rgb(0x09FF00, 0x64 / 255.0f)},
                          {"BC04", Rgb(0x418BEC)},
                          {"BC05", Rgb(0xF3668A)},
                          {"BC06", Rgb(0xF366E4)}};
    const Widget disc = picture.Row("imgOutlineColor").Anchor(anchor::kBottomRight, {-6, 0}).Size(108, 76).Pad({10, 0});
    // A radius of 38 is half the height of 76, so the short sides become full half circles.
    tile.imgOutlineColor = disc.Ground({.radius = 38, .border = 5, .borderColor = Rgb(0x666666)});
    const auto outlinedIn = [](engine::Color color) {
        // The colour is captured by copy, because outlinedIn has returned long before the function
        // is applied to a label.
        return [color](engine::Label& label) { label.outlineColor = label.shadowColor = color; };
    };
    // Despite the name these are functions, not typefaces: each recolours the outline and shadow
    // of the label it is given. There are four, as in boosterColors, with the hues in the same
    // order, so a booster added there needs one here.
    tile.fonts = {outlinedIn(Rgb(0x1F7A12)), outlinedIn(Rgb(0x1D4E96)), outlinedIn(Rgb(0xA32B4C)),
                  outlinedIn(Rgb(0x95268C))};
    tile.txtBoosterMultiplier = disc.Value("txtBoosterMultiplier");
    tile.txtBoosterDescription =
        root.Caption("txtBoosterDescription", {}, TextStyle::Tag).FontSize(30).Wrap().Height(84);
}

void AddChestDetail(const Widget& root, const Widget& picture, IAPContent& tile) {
    const Widget left = picture.Chip("objAmountLeft", Tone::Red).Anchor(anchor::kTopRight, {-4, -4}).MinSize(60, 60);
    tile.objAmountLeft = left.Pad({12, 0}).Hidden();
    tile.txtAmountLeft = left.Caption("txtAmountLeft", {}, TextStyle::Tag).FontSize(38);
    // A small tile has a description only in the chest case; the others leave txtDesc unset.
    tile.txtDesc = root.Caption("txtDesc", {}, TextStyle::Tag).FontSize(28).Wrap().Height(84);
    // The button sits in the picture and not in the tile's root, so it also disappears when the
    // picture is hidden.
    AddInfoButton(picture, tile, {22, 22});
}

// The slots, then a capsule each for coins, gems and hearts.
void AddRewards(const Widget& parent, IAPContent& tile) {
    const Widget rewards = parent.Row("rewards").Gap(10).Left();
    for (int index = 0; index < kRewardSlots; ++index) {
        // A hidden slot takes its ground along, so an unused one leaves no empty square in the
        // row.
        const Widget slot = rewards.Overlay("slot").Size(128, 128).Hidden();
        slot.Ground({.radius = 26, .fill = engine::kWhite.WithAlpha(0.42f)});
        auto& reward = slot.Add<LevelUpRewardSlot>();
        reward.icon = slot.Icon({}, 104).Named("icon");
        // Amount and "new" label go to the same spot at the slot's foot, so showing both would
        // draw one over the other. The maximum width keeps them inside the slot of 128.
        const auto foot = [](const Widget& label) { return label.Anchor(anchor::kBottom, {0, -8}).MaxSize(124); };
        const Widget amount = foot(slot.Value("amountText", TextStyle::Tag));
        reward.amountText = amount;
        reward.amountGameObject = amount;
        reward.newGameObject = foot(slot.Text("new", "txt_shop_tag_new", TextStyle::Tag).FontSize(30));
        tile.objsRewardBonus.emplace_back(reward);
    }

    const Widget bonus = rewards.Row("objsAdditionalBonus").Gap(8);
    // The capsules are filled by position, so a banner can show at most three kinds of bonus; a
    // fourth needs a higher kBonusLines.
    for (int index = 0; index < kBonusLines; ++index) {
        const Widget capsule = bonus.Pill("bonus").Pad({8, 4, 18, 4}).Gap(4).Hidden();
        auto& line = capsule.Add<IAPAdditionalDescription>();
        line.imgIcon = capsule.Icon({}, 54).Named("imgIcon");
        line.txtDescription = capsule.Value("txtDescription", TextStyle::Tag).FontSize(38);
        tile.objsAdditionalBonus.emplace_back(line);
    }
    // One entry for the whole row covers the slots and the capsules together.
    tile.objsShownByInfoPanel.push_back(rewards);
}

void AddShortText(const Widget& details, IAPContent& tile) {
    const Widget text = details.Value("objsAdditional", TextStyle::Small).FontSize(32).Wrap().Left().Hidden();
    // The component sits on the text itself, so the line has no picture, and hiding the text hides
    // the line.
    auto& line = text.Add<IAPAdditionalDescription>();
    line.txtDescription = text.Tint(theme::kGood);
    tile.objsAdditional.emplace_back(line);
}

void AddDailyTotal(const Widget& details, IAPContent& tile) {
    const Widget total = details.Row("objTotalDailyReward").Left().Hidden();
    const Widget chip = total.Chip("chip", Tone::Green).Pad({14, 2, 20, 6}).Gap(6);
    chip.Icon("daily_gift", 44);
    tile.txtTotalDailyReward = chip.Caption("txtTotalDailyReward", {}, TextStyle::Tag).FontSize(32);
    // The outer row is what gets switched; the chip inside only carries the look, and keeps its
    // own width at the left.
    tile.objTotalDailyReward = total;
    tile.objsShownByInfoPanel.push_back(total);
}

void AddValueBadge(const Widget& picture, IAPContent& tile) {
    const Widget badge = picture.Column("objTimesValue").Anchor(anchor::kBottomLeft, {-6, 0}).Size(128, 128);
    // The negative gap pulls the large figure and the small caption together, so that they read as
    // one mark on the tilted badge.
    badge.Ground(theme::ChipBox(Tone::Red)).Gap(-14).Pad({14, 4, 14, 14}).Tilt(12).Hidden();
    tile.objTimesValue = badge;
    tile.txtTimesValue = badge.Caption("txtTimesValue").FontSize(56);
    badge.Caption("caption", "txt_shop_tag_value", TextStyle::Tag).FontSize(26);
}

void AddStatus(const Widget& status, IAPContent& tile) {
    // All four parts of the status column start hidden. The column still flexes, which keeps the
    // checkout at the right edge when there is no status to show.
    const Widget countdown = AddTimerPill(status, "countdownObj", "txtCountdownTimer");
    tile.txtCountdownTimer = countdown;
    tile.countdownObj = countdown.Parent();

    const Widget day = status.Pill("objDailyDealDayProgress").Hidden();
    tile.objDailyDealDayProgress = day;
    tile.txtDailyDealDayProgress = day.Value("txtDailyDealDayProgress", TextStyle::Tag).FontSize(28);
    const Widget wait = AddTimerPill(status, "objDailyRewardCooldown", "txtDailyRewardCooldown");
    // Smaller than the countdown's text, and the same 28 as the day progress that it may stand
    // next to.
    tile.txtDailyRewardCooldown = wait.FontSize(28);
    tile.objDailyRewardCooldown = wait.Parent();
    tile.objDailyRewardReadyToCollect = AddTag(status, "objDailyRewardReadyToCollect", Tone::Green, "txt_shop_ready");
}

}  // namespace

Widget AddPriceIcon(const Widget& button, engine::Sprite icon, Tone tone, float size) {
    // Hidden at first, so the button keeps its own colour until the icon is shown and PriceTone
    // paints it.
    const Widget picture = button.Icon(std::move(icon), size).Hidden();
    picture.Add<PriceTone>(tone);
    return picture;
}

Widget AddTimerPill(const Widget& parent, std::string name, std::string textName) {
    const Widget pill = parent.Pill(std::move(name)).Pad({12, 4, 20, 4}).Gap(8).Hidden();
    pill.Icon("clock", 42);
    // Returns the text and not the pill, since callers need both and reach the pill through
    // Parent(). Anything put between the two would break those callers.
    return pill.Value(std::move(textName), TextStyle::Tag);
}

void AddRewardPicture(const Widget& parent, IAPAdditionalDescription& line, float size) {
    const Widget picture = parent.Overlay("picture").Size(size, size);
    line.imgIcon = picture.Icon({}, size).Named("imgIcon");
    // Each tier carries its own multiplier, so that the figure goes with the tier when the line shows something else.
    for (const Tone tone : {Tone::Blue, Tone::Pink, Tone::Violet}) {
        const Widget tier = picture.Overlay("tier").Fill(4).Ground(theme::ChipBox(tone)).Hidden();
        // Both lists grow together, so one index gives a tier and its multiplier: 0 is blue, 1
        // pink, 2 violet.
        line.objsCoinBoosterTier.push_back(tier);
        line.txtCoinBoosterMultiplier.push_back(tier.Value("txtCoinBoosterMultiplier"));
    }
}

IAPContent& AsSmallTile(const Widget& root, Tone tone, TileDetail detail) {
    // The component lives on the root itself, so the returned tile and the widget passed in are
    // the same object.
    auto& tile = root.AsCard(tone).Gap(4).Pad({16, 24, 16, 22}).Add<IAPContent>();
    const Widget name = root.Caption("txtName", {}, TextStyle::Tag).Height(52);
    tile.txtName = name;

    const Widget picture = AddPicture(root, tile, 220);
    // Just one case runs, so the references that belong to the other two stay unset.
    switch (detail) {
        case TileDetail::Amount: tile.txtAmount = root.Caption("txtAmount").FontSize(58).Height(76); break;
        case TileDetail::Booster: AddBoosterDetail(root, picture, tile); break;
        case TileDetail::Chest: AddChestDetail(root, picture, tile); break;
    }
    AddCheckout(root.Overlay("checkout"), tile);
    // Added last and anchored to the top edge, with a maximum width so that several tags together
    // stay within the tile.
    AddTags(root, tile).Anchor(anchor::kTop, {0, 20}).MaxSize(330);
    // A pop-up shows its own picture; the buy button stays, and buys through the pop-up.
    tile.objsShownByInfoPanel.insert(tile.objsShownByInfoPanel.end(), {name, picture});
    return tile;
}

IAPContent& AsBannerTile(const Widget& root, Tone tone, bool hasInfoButton, BannerDetail detail) {
    auto& tile = root.AsCard(tone).AsRow(16).Pad({24, 28, 24, 28}).Add<IAPContent>();
    const Widget picture = AddPicture(root, tile, 290).Width(300);
    AddValueBadge(picture, tile);

    const Widget details = root.Column("details").Gap(12).Flex();
    // With an info button the heading keeps 70 free on its right, so that a long name does not run
    // under the button in the corner.
    const Widget heading = details.Row("heading").Left().Pad({0, 0, hasInfoButton ? 70.0f : 0, 0});
    tile.txtName = heading.Caption("txtName").Left();
    const Widget description = details.Caption("txtDesc", {}, TextStyle::Tag).Wrap().Left();
    // One caption is both the text and the object to hide. The event pop-up relies on this when it
    // drops the description.
    tile.txtDesc = description;
    tile.objDescription = description;
    // The choice leaves the other detail's fields unfilled: a banner with a daily total has no
    // short text line, and the reverse.
    detail == BannerDetail::DailyTotal ? AddDailyTotal(details, tile) : AddShortText(details, tile);
    AddRewards(details, tile);

    const Widget foot = details.Row("foot").Gap(12).Pad({0, 6, 0, 0});
    const Widget status = foot.Column("status").Gap(6).AlignX(Align::Start).Flex();
    AddStatus(status, tile);
    AddCheckout(foot.Overlay("checkout").Width(290), tile);

    AddTags(root, tile).Anchor(anchor::kTopLeft, {20, 20});
    // Called on the root and not on the details, so the button sits in the corner of the whole
    // banner.
    if (hasInfoButton) AddInfoButton(root, tile, {0, 0});
    // The heading goes in as a whole row, so its padding goes with the name. The rewards, the
    // daily total and the info button have entered the list already, in the calls above.
    tile.objsShownByInfoPanel.insert(tile.objsShownByInfoPanel.end(), {heading, status, picture});
    return tile;
}

}  // namespace velmora
