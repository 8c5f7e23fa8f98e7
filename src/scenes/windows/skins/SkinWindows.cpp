/*
 * Builds the widgets of the skin picker and of the pop-up that presents a new skin, and stores
 * them in the public fields of the components that run them. AddSkins starts both: AddPicker
 * creates the SkinsPanel, then lets AddOverlay and AddList fill in the rest of it, and
 * AddNewSkinPopUp makes a window of its own. The pins over the rides and the cards in the list are
 * not placed here. BuildSelector and BuildCard are handed to the panel as templates instead. The
 * panel has to exist before the helpers run, since both write to its fields and append to its
 * closeButtons.
 */
#include "core/Data.h"
#include "core/design/Database.h"
#include "progression/skins/New_Skin_Pop_Up.h"
#include "progression/skins/SkinsContent.h"
#include "progression/skins/SkinsPanel.h"
#include "progression/skins/SkinsSelect.h"
#include "scenes/Features.h"
#include "scenes/sounds/Sounds.h"
#include "scenes/theme/Screen.h"
#include "scenes/theme/UiMotion.h"
#include "ui/audio/SfxController.h"
#include "ui/camera/CanvasUIFollowObject.h"
#include "world/islands/Island_Skin.h"

namespace velmora {
namespace {

namespace anchor = engine::anchor;

constexpr float kPinSize = 140;
constexpr float kListWidth = 1040;
constexpr float kListPadding = 28;
// Two cards take 948 of the 984 left inside the list's padding (1040 - 2 * 28), which leaves 36
// for gaps. A third card reaches past the edge.
constexpr float kCardWidth = 474;
constexpr float kCardHeight = 550;
// Shared by the real bar buttons and by the empty places that stand in for them, so both bars come
// out equally wide: 470 + 36 + 470 = 976.
constexpr float kBarButtonWidth = 470;
constexpr float kBarButtonHeight = 150;

// The mark is untouchable because it lies on the corner of a button, and a tap there is meant for
// the button.
Widget AddDot(const Widget& parent) {
    const Widget dot = parent.Chip("notificationObj", Tone::Red).Pad(0).Size(56, 56).Anchor(anchor::kTopRight, {8, 10});
    dot.Value("mark", TextStyle::Tag, "!");
    return dot.Untouchable().Pulse();
}

Widget AddDisc(const Widget& parent, std::string name, Tone tone, engine::Sprite icon, float size) {
    const Widget disc = parent.Row(std::move(name)).Size(size, size).Ground(theme::ButtonBox(tone)).Pad({0, 0, 0, 10});
    // The radius is set after Ground, which supplies the box it changes. It is the full side, more
    // than the half that a circle needs: a disc of 96 gets a radius of 96 and an icon of 57.6.
    disc.Get<engine::Image>().box.radius = size;
    disc.Icon(std::move(icon), size * 0.6f);
    return disc;
}

// Its button has no look of its own: a structure with a single skin is simply tapped.
void BuildSelector(Widget root) {
    auto& selector = root.Anchor(anchor::kCenter).Size(kPinSize, kPinSize).Add<SkinsSelect>();
    // The component that follows and the rectangle it moves are on the same object, so the whole
    // pin travels with its target.
    selector.uiFollowObj = root.Add<CanvasUIFollowObject>();
    selector.uiFollowObj->targetUI = root.Rect();
    // With the pivot on the lower edge the pin stands on its point instead of being centred over
    // it.
    root.Rect().pivot.y = 0;

    // The lock hangs on the root, while the palette and the dot hang on the button. Hiding the
    // button therefore takes those two with it and leaves the lock in place.
    selector.lockObj = AddDisc(root, "lockObj", Tone::Grey, "lock", 96).Untouchable();
    const Widget button = root.Child("tapButton").Fill().Ground({.fill = engine::kClear}).AsButton();
    selector.tapButton = button;
    selector.unlockObj = AddDisc(button, "unlockObj", Tone::Pink, "emoji:🎨", kPinSize).Bob();
    selector.notificationObj = AddDot(button);
}

// Uses the same SkinsSelect component as the pins, but on a button that stays in its bar, so no
// follow object is set. The component sits on the button itself, which is also its tapButton.
SkinsSelect& AddIslandSelector(const Widget& parent) {
    const Widget button = parent.Button("islandSkinsSelector", Tone::Teal).Size(kBarButtonWidth, kBarButtonHeight);
    auto& selector = button.Add<SkinsSelect>();
    selector.tapButton = button;
    selector.unlockObj = button.Icon("model:WD0000", 104).Named("unlockObj");
    selector.lockObj = button.Icon("lock").Named("lockObj");
    button.Caption("caption", "txt_panel_skin_island_header_00");
    selector.notificationObj = AddDot(button);
    button.PopIn();
    return selector;
}

void AddOverlay(SkinsPanel& panel, const Widget& body) {
    // Hidden from the start; the panel gets the overlay as one object, so the banner and the Done
    // bar come and go together.
    const Widget overlay = body.Child("skinsSelectorMainPanel").Fill().Hidden();
    panel.skinsSelectorMainPanel = overlay;

    const Widget banner = overlay.Card("banner", Tone::Pink).AsRow().Anchor(anchor::kTop, {0, -40}).Width(980);
    banner.Pad({32, 18, 32, 28}).PopIn().Icon("emoji:🎨", 110);
    const Widget texts = banner.Column("texts").Flex().Gap(0);
    texts.Caption("title", "txt_skin_picker_title", TextStyle::Title).Left();
    texts.Caption("hint", "txt_skin_picker_hint", TextStyle::Tag).FontSize(38).Left();

    // The islands' button stands beside Done but outside the overlay, for the picker shows and hides it by itself.
    const auto addBar = [](const Widget& parent, std::string name) {
        return parent.Row(std::move(name)).Anchor(anchor::kBottom, {0, 48}).Gap(36);
    };
    const Widget bar = addBar(overlay, "bar").PopIn();
    // An empty place as large as the islands' button keeps Done in the right half of the bar. The
    // bar added to the body below mirrors this with donePlace, and the two line up because addBar
    // gives them the same anchor and gap.
    bar.Child("islandsPlace").Size(kBarButtonWidth, kBarButtonHeight).Untouchable();
    // The first of two entries in closeButtons; AddList appends the cross of the list.
    panel.closeButtons.push_back(
        bar.Button("closeButton", Tone::Green, "txt_skin_done").Size(kBarButtonWidth, kBarButtonHeight));

    const Widget islandBar = addBar(body, "islandBar");
    panel.islandSkinsSelector = AddIslandSelector(islandBar);
    // This place lies exactly over Done in the other bar, so it has to let taps through.
    islandBar.Child("donePlace").Size(kBarButtonWidth, kBarButtonHeight).Untouchable();
}

// The figure in it is a bright green, which needs a dark ground.
Widget AddEffect(const Widget& parent, std::string name) {
    return parent.Pill("effect").MinSize(0, 60).Value(std::move(name), TextStyle::Tag).Flex();
}

// Each call appends its caption to card.price, so a card ends up with two price texts, one on the
// violet button and one on the grey. Both have to be given the same figure.
Widget AddPriceButton(SkinsContent& card, const Widget& slot, std::string name, Tone tone) {
    const Widget button = slot.Button(std::move(name), tone, {}, "gem");
    card.price.push_back(button.Caption("price"));
    return button;
}

Widget AddNote(const Widget& slot, std::string name, engine::Sprite icon) {
    const Widget note = slot.Well(std::move(name)).AsRow(14).Pad({20, 6}).Height(theme::kButtonHeight);
    note.Icon(std::move(icon), 64);
    return note;
}

// Builds six looks on top of each other in one slot: buy, not enough gems, use, in use, locked by
// level and locked by an event. None is hidden here, so the choice of the one to show lies outside
// this function.
void AddCardStates(SkinsContent& card, const Widget& slot) {
    const Widget buy = AddPriceButton(card, slot, "buyButton", Tone::Violet);
    card.buyButton = buy;
    // Buy and use are each stored twice, as the button to tap and as the state to show. The grey
    // price button is stored as a state alone.
    card.readyToBuyObj = buy;
    card.readyToBuyNotEnoughObj = AddPriceButton(card, slot, "readyToBuyNotEnoughObj", Tone::Grey);

    const Widget use = slot.PrimaryButton("useButton", "txt_skin_use");
    card.useButton = use;
    card.readyToUseObj = use;

    const Widget inUse = AddNote(slot, "inUseObj", "check");
    inUse.Text("caption", "txt_skin_in_use", TextStyle::Heading).Tint(theme::kGood);
    card.inUseObj = inUse;

    const Widget locked = AddNote(slot, "lockedObj", "lock");
    locked.Text("caption", "txt_skin_locked_level", TextStyle::Heading);
    card.descLocked = locked.Value("descLocked", TextStyle::Heading);
    card.lockedObj = locked;

    const Widget event = AddNote(slot, "eventLock", "token");
    // The width limit keeps a long text inside the card: 310 + 64 for the icon + 14 for the gap +
    // 2 * 20 for the padding = 428, against a card of 474.
    card.descEventLocked = event.Value("descEventLocked", TextStyle::Body).FontSize(36).MaxSize(310);
    card.eventLock = event;
}

// Runs as the template of a card, so it leaves the picture, title, effect and price empty. The
// picture's tile is flexible and takes the height that the texts and the fixed state slot leave
// over.
void BuildCard(Widget root) {
    auto& card = root.AsCard().Size(kCardWidth, kCardHeight).Add<SkinsContent>();
    const Widget tile = root.Row("tile").Flex().Ground(theme::SkyBox());
    card.icon = tile.Icon({}, 228);
    card.iconLock = tile.Icon("lock", 72).Named("iconLock").Anchor(anchor::kTopRight, {-12, -12});
    card.title = root.Value("title", TextStyle::Heading);
    card.desc = AddEffect(root, "desc");
    AddCardStates(card, root.Overlay("state").Height(theme::kButtonHeight));
}

// Low on the screen and with no dimming: the ride that is being dressed turns above it.
void AddList(Screen& screen, SkinsPanel& panel) {
    // The list is a window of its own beside the picker's, yet its widgets are stored in the same
    // SkinsPanel.
    const auto window = screen.Window("skinsSelectorListPanel", {.shape = Shape::Bare, .prewarm = false});
    panel.skinsSelectorListPanel = window.Panel();

    const Widget sheet = window.Body().Column("sheet").Anchor(anchor::kBottom, {0, 24}).Width(kListWidth);
    sheet.Ground(theme::WindowBox()).Pad({kListPadding, 0, kListPadding, 36}).Gap(0);
    sheet.Add<UiMotion>(UiMotion::Kind::SlideUp);

    // The header is raised 70 above the sheet's top edge. Its ribbon is 128 high, so 58 of it
    // reaches into the sheet, and the headroom of 76 below keeps the cards clear of it.
    const Widget header = sheet.Row("header").Anchor(anchor::kTop, {0, 70}).Width(kListWidth - 40).Gap(20);
    const Widget back = header.IconButton("backOnSkinsSelectorListButton", Tone::Blue, "arrow");
    back.Find("icon").Tilt(90);
    panel.backOnSkinsSelectorListButton = back;
    const Widget ribbon = header.Row("ribbon").Flex().Height(128).Ground(theme::ButtonBox(Tone::Pink));
    panel.structuresNameText = ribbon.Pad({32, 4, 32, 18}).Caption("structuresNameText", {}, TextStyle::Title).Flex();
    panel.closeButtons.push_back(window.AddCrossTo(header, "closeButton"));

    sheet.Child("headroom").Height(76);
    const Widget shelf = sheet.Shelf("contentParentTo").AlignX(engine::Align::Center);
    // The minimum width is the sheet's inner width of 984, so that one or two cards can be centred
    // in it. The height goes to the shelf's parent, which is what the chain returns from there on,
    // hence the separate statement.
    shelf.MinSize(kListWidth - 2 * kListPadding, 0).Parent().Height(kCardHeight + 8);
    panel.contentParentTo = shelf;
    panel.skinsSelectorContent = Widget::Template("card", BuildCard);
}

void AddPicker(Screen& screen) {
    // Not announced, so that the player can still pan to the rides that are out of sight.
    const auto window = screen.Window("SkinsPanel", {.layer = Layer::Base, .shape = Shape::Bare, .announced = false});
    auto& panel = window.Add<SkinsPanel>();
    panel.uiPanel = window.Panel();
    panel.island_Skin = window.Add<Island_Skin>();
    // Takes the first island of the design data, so that data must be loaded and hold at least one
    // island before the window is built.
    panel.island_Skin->islandData = Design().data.islandDatas.front();

    panel.mainCanvasRt = window.Root().Rect();
    // Added to the body before the overlay and the islands' bar, so that the pins lie beneath
    // both.
    panel.groupSkinsSelector = window.Body().Child("groupSkinsSelector").Fill();
    panel.skinsSelector = Widget::Template("selector", BuildSelector);
    AddOverlay(panel, window.Body());
    AddList(screen, panel);
}

void AddNewSkinPopUp(Screen& screen) {
    // Free, so that the mail or the event shop that gave the skin is still there afterwards.
    const auto window = screen.Window(
        "New_Skin_Pop_Up", {.title = "txt_skin_new_title", .tone = Tone::Pink, .layer = Layer::Free, .prewarm = false});
    auto& popUp = window.Add<New_Skin_Pop_Up>();
    popUp.uiPanel = window.Panel();
    // Tied to the window's root being enabled, so the sound comes with each showing and needs no
    // call from the pop-up's code.
    AddSound(window.Root().Object(), Sound::Reward).playOnEnable = true;

    const Widget body = window.Body();
    popUp.imgDynamic = body.Showcase("imgDynamic", {}, 380).Bob();
    popUp.txtTitle = body.Value("txtTitle", TextStyle::Heading).FontSize(64);
    popUp.txtEffect = AddEffect(body, "txtEffect").FontSize(42);
    // One line for a ride's skin and one for an island's. Both are built visible and stored, so
    // that the pop-up can tell the cases apart.
    popUp.objStuctures = body.Text("objStuctures", "txt_skin_new_structure");
    popUp.objIsland = body.Text("objIsland", "txt_skin_new_island");
    window.CloseWith(body.PrimaryButton("okButton", "txt_skin_new_ok"));
}

}  // namespace

void AddSkins(Screen& screen) {
    AddPicker(screen);
    AddNewSkinPopUp(screen);
}

}  // namespace velmora
