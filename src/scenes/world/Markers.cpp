/*
 * Builds the small signs that float over structures: price tag, progress bar, queue counter, gift
 * and state label. Each starts from AddMarker, which makes a shrunken world-space canvas, and is
 * then laid out with the same widgets as the flat UI. The price tag, bar and state label carry a
 * component that gets references to the parts it has to change, while the counter and gift simply
 * return the part their caller drives.
 */
#include "scenes/world/Markers.h"

#include "platform/motion/Animator.h"
#include "platform/render/Collider.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "world/labels/DebugTextWorldCanvas.h"
#include "world/structures/PurchaseMe.h"
#include "world/structures/Structures.h"
#include "world/structures/UI_Process.h"

namespace velmora {
namespace {

// Scales layout units to the world: the price plate's minimum width of 250 becomes 250 * 0.021 =
// 5.25.
constexpr float kWorldUnitsPerUnit = 0.021f;
// In world units, because the collider sits on the tag's outer object and not on the shrunken
// canvas below it.
constexpr float kPriceTagReach = 3.4f;

// The bar turns from green to a racing orange, and shows a bolt, while its structure is sped up.
// The bolt beside a sped-up bar; the bar swaps the fill's face itself.
engine::AnimatorController SpeedLook(engine::Object& bolt) {
    // The bolt is captured by reference and must live as long as the animator, which holds as both
    // belong to one bar. Its scale swings between 0.85 and 1.15 once per 0.4 s clip.
    const auto look = [&bolt](std::string name, bool isFast) {
        const auto pose = [&bolt, isFast](engine::Object&, float t) {
            bolt.SetActive(isFast);
            bolt.SetLocalScale(1 + 0.15f * std::sin(t * engine::kTau));
        };
        return engine::AnimationClip{std::move(name), 0.4f, isFast, pose};
    };
    return {.states = {look("Normal", false), look("Fast", true)},
            .transitions = {{.to = "Fast", .when = {{"On", 1}}}, {.to = "Normal", .when = {{"On", 0}}}}};
}

// Works on a copy and replaces only the two fill colours, so shape and border stay those of the
// bar's own style.
engine::BoxStyle FillFace(const engine::BoxStyle& face, Tone tone) {
    engine::BoxStyle toned = face;
    toned.fill = theme::ShadesOf(tone).light;
    toned.fillBottom = theme::ShadesOf(tone).base;
    return toned;
}

}  // namespace

// The scale is set on the new object, so it shrinks the content but not `position`, which stays in
// the parent's units.
Widget AddMarker(engine::Object& parent, std::string name, engine::Vec3 position) {
    engine::Object& object = parent.AddChild(std::move(name), position);
    object.SetLocalScale(kWorldUnitsPerUnit);
    object.Add<engine::Canvas>(engine::Canvas::Space::World).receivesInput = false;
    return Widget(object).AsOverlay();
}

// The canvas ignores input, so taps are caught by the collider on the outer object. Only the sign
// below it bobs; the tap area keeps still.
PurchaseMe& AddPriceTag(engine::Object& parent, engine::Vec3 position) {
    engine::Object& object = parent.AddChild("PurchaseMe", position);
    object.tag = "Purchase";
    object.Add<engine::Collider>(kPriceTagReach);
    auto& tag = object.Add<PurchaseMe>();

    // The negative gap lets the plate overlap the picture card by 18 layout units.
    const Widget sign = AddMarker(object, "sign", {}).Column().Gap(-18).AlignX(engine::Align::Center).Bob();
    const Widget picture = sign.Card("picture").Pad({12, 12, 12, 24}).Overlay("sky").Ground(theme::SkyBox()).Pad(6);
    tag.imgIcon = picture.Icon({}, 164).Named("imgIcon");

    // Both backgrounds and both rows are stacked in the same place, and PurchaseMe gets a
    // reference to each so it can choose among them. The backgrounds come first, to lie beneath
    // the text.
    const Widget plate = sign.Overlay("plate").MinSize(250, 100);
    tag.priceEnoughObject = plate.Child("priceEnoughObject").Fill().Ground(theme::ButtonBox(Tone::Green));
    tag.priceNotEnoughObject = plate.Child("priceNotEnoughObject").Fill().Ground(theme::ButtonBox(Tone::Grey));

    // The extra space at the bottom lifts the content off the button's lower edge.
    const engine::Edges aboveLip{26, 0, 26, 10};
    const Widget free = plate.Row("priceFreeObject").Pad(aboveLip);
    free.Text("freeText", "txt_price_tag_free", TextStyle::Amount);
    const Widget priced = plate.Row("priceNotFreeObject").Gap(8).Pad(aboveLip);
    tag.priceFreeObject = free;
    tag.priceNotFreeObject = priced;
    tag.coinIcon = priced.Icon("coin", 60).Named("coinIcon");
    tag.gemIcon = priced.Icon("gem", 60).Named("gemIcon");
    tag.priceText = priced.Value("priceText");
    return tag;
}

// Hangs under `mainObject`, which must therefore exist already; the bar is shown and hidden along
// with it.
UI_Process& AddProgressBar(Structures& structure, engine::Vec3 position) {
    const Widget holder = AddMarker(*structure.mainObject, "progress", position).Overlay("UI_Process");
    auto& bar = holder.Add<UI_Process>();
    bar.structures = structure;

    const Widget root = holder.Overlay("barRoot");
    const Widget fill = root.Bar("fillImage", Tone::Green, 52);
    // The width belongs to the track around the fill, since the fill is the part that changes with
    // progress.
    fill.Parent().Width(200);
    const Widget bolt = root.Icon("bolt", 72).Anchor(engine::anchor::kLeft, {-40, 0}).Hidden();
    bar.barRoot = root;
    bar.fillImage = fill;
    // Both faces derive from the style that the bar was created with, so `fillImage` has to be
    // assigned before these lines.
    bar.inactiveFillImage = FillFace(bar.fillImage->box, Tone::Green);
    bar.activeFillImage = FillFace(bar.fillImage->box, Tone::Orange);
    bar.countText = root.Value("countText", TextStyle::Tag).FontSize(38);
    bar.anim = holder.Add<engine::Animator>(SpeedLook(bolt.Object()));
    return bar;
}

// Returns just the label, which is all a caller needs to update the number.
engine::Ref<engine::Label> AddQueueCounter(engine::Object& parent, engine::Vec3 position) {
    const Widget pill = AddMarker(parent, "queueCounter", position).Pill().Pad({16, 2});
    return pill.Value("queueFloorText", TextStyle::Tag).FontSize(30);
}

// Returns the marker and not the bobbing picture, so the caller can switch or move the whole gift
// without disturbing the motion.
engine::Object& AddGiftMarker(engine::Object& parent, engine::Vec3 position) {
    const Widget marker = AddMarker(parent, "giftObject", position);
    marker.Showcase("gift", "emoji:🎁", 104).Bob();
    return marker.Object();
}

// The component sits outside the canvas that starts hidden, so it remains active and can turn that
// canvas on.
DebugTextWorldCanvas& AddStateLabel(engine::Object& parent, engine::Vec3 position) {
    engine::Object& object = parent.AddChild("debugText", position);
    auto& label = object.Add<DebugTextWorldCanvas>();
    const Widget canvas = AddMarker(object, "debugCanvas", {}).Hidden();
    const Widget ground = canvas.Row().Ground({.radius = 12}).Pad({12, 2});
    label.debugCanvas = canvas;
    label.debugbackground = {ground};
    label.debugText = ground.Value("state", TextStyle::Tag).FontSize(26);
    return label;
}

}  // namespace velmora
