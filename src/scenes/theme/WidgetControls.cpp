/*
 * Assembles the interactive controls from plain widgets. The toggle, slider, dropdown and field
 * each put one engine component on their root and point its fields at child widgets, which the
 * component then shows, moves or writes. Buttons are rows with a ground, a press reaction and a
 * gloss. Caption takes its colours from the ground it finds above it, so a ground must be set
 * before captions are added.
 */
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "scenes/theme/Widget.h"

namespace velmora {
namespace {

namespace anchor = engine::anchor;

constexpr float kSink = 7;
constexpr float kPressedScale = 0.96f;

// Pressing shrinks the object to 0.96 and nudges it 7 units down. Leaving the button resets it
// just as releasing does, so a finger that slides off does not leave it sunk.
void SinkWhilePressed(engine::Button& button) {
    const auto pose = [&object = button.GetObject()](bool isDown) {
        object.SetLocalScale(isDown ? kPressedScale : 1);
        object.Get<engine::UiRect>()->nudge.y = isDown ? -kSink : 0;
    };
    button.onPress.Add([pose] { pose(true); });
    button.onExit.Add([pose] { pose(false); });
    button.onRelease.Add([pose] { pose(false); });
}

// The gleam along the top of a button.
void AddGloss(const Widget& button) {
    // The anchors are stretched to both sides below, which makes the width of -44 an amount taken
    // off the button's own: a button 260 wide gets a gleam of 216.
    const Widget gloss = button.Child("gloss").Anchor(anchor::kTop, {0, -11}).Size(-44, 16);
    gloss.Ground({.radius = 8, .fill = engine::kWhite.WithAlpha(0.34f)});
    // Must follow Anchor, which pins the gleam to a single point at the top.
    gloss.Rect().anchorMin.x = 0;
    gloss.Rect().anchorMax.x = 1;
}

// One complete look of a switch, with its own track and knob. A toggle holds two of them and swaps
// them, so no knob has to slide.
Widget AddSwitchLook(const Widget& toggle, std::string name, Tone tone, engine::Vec2 knobSide) {
    const Widget track = toggle.Child(std::move(name)).Fill({0, 16}).Ground(theme::ChipBox(tone));
    track.Child("knob").Anchor(knobSide).Size(80, 80).Ground(theme::ChipBox(Tone::Cream));
    return track;
}

}  // namespace

Widget Widget::AsButton() const {
    SinkWhilePressed(Add<engine::Button>());
    return *this;
}

Widget Widget::Button(std::string name, Tone tone, std::string_view term, engine::Sprite icon) const {
    const Widget button = Row(std::move(name)).Ground(theme::ButtonBox(tone)).AsButton();
    button.Gap(14).Pad({30, 8, 30, 20}).MinSize(260, theme::kButtonHeight);
    // The gloss is anchored and so takes no place in the row. It goes in before the icon and the
    // caption, which then lie over it.
    AddGloss(button);
    if (icon) button.Icon(std::move(icon), 68);
    if (!term.empty()) button.Caption("caption", term);
    return button;
}

Widget Widget::IconButton(std::string name, Tone tone, engine::Sprite icon, float size) const {
    // Button sets a minimum width of 260, which has to be lifted before a smaller square size can
    // hold. The padding is replaced too, as it was meant for a caption.
    const Widget button = Button(std::move(name), tone).MinSize(0, 0).Size(size, size).Pad({0, 0, 0, 12});
    button.Icon(std::move(icon), size * 0.62f);
    return button;
}

Widget Widget::Caption(std::string name, std::string_view term, TextStyle style) const {
    const Widget caption = Text(std::move(name), term, style);
    auto& label = caption.Get<engine::Label>();
    // The search starts at the widget the caption is added to, not at the caption, and stops at
    // the nearest Image. If that one has no border, the colours of the text style stay as they
    // are.
    if (const auto* ground = object->GetInParents<engine::Image>(); ground && ground->box.border > 0) {
        label.outlineColor = label.shadowColor = ground->box.borderColor;
        // White lettering would fade into a cream button.
        if (ground->box.fillBottom == theme::ShadesOf(Tone::Cream).base) {
            label.color = theme::kInk;
            label.outlineColor = label.shadowColor = engine::kClear;
        }
    }
    return caption;
}

Widget Widget::Toggle(std::string name) const {
    const Widget widget = Child(std::move(name)).Size(160, theme::kTapSize);
    auto& toggle = widget.Add<engine::Toggle>();
    toggle.onVisual = AddSwitchLook(widget, "on", Tone::Green, anchor::kRight);
    toggle.offVisual = AddSwitchLook(widget, "off", Tone::Grey, anchor::kLeft);
    return widget;
}

Widget Widget::Slider(std::string name, float min, float max) const {
    const Widget widget = Column(std::move(name)).Pad({32, 0}).MinSize(320, theme::kTapSize);
    auto& slider = widget.Add<engine::Slider>();
    slider.minValue = min;
    slider.maxValue = max;
    // Bar returns the fill, so the handle is added to its parent, the track. There it can travel
    // the full length and is not resized along with the fill.
    const Widget fill = widget.Bar("fill", Tone::Blue, 32);
    slider.fill = fill;
    slider.handle = fill.Parent().Child("handle").Size(64, 64).Ground(theme::ChipBox(Tone::Cream));
    return widget;
}

Widget Widget::Dropdown(std::string name, std::vector<std::string> options) const {
    const Widget widget = Row(std::move(name)).Ground(theme::ButtonBox(Tone::Cream)).Pad({26, 4, 22, 16}).Gap(10);
    auto& dropdown = widget.MinSize(240, theme::kTapSize).Add<engine::Dropdown>();
    // The flex gives the caption all the spare width, which pushes the arrow to the far end.
    dropdown.caption = widget.Value("caption", TextStyle::Body).Wrap(false).Left().Flex();
    dropdown.listStyle.box = theme::CardBox(Tone::Cream);
    dropdown.listStyle.textColor = theme::kInk;
    dropdown.SetOptions(std::move(options));
    widget.Icon("arrow", 40).Tilt(180);
    return widget;
}

Widget Widget::Field(std::string name, std::string_view placeholder) const {
    const Widget widget = Overlay(std::move(name)).Ground(theme::WellBox()).Pad({26, 0}).MinSize(240, theme::kTapSize);
    auto& field = widget.Add<engine::InputField>();
    // Both labels lie over each other in the overlay, so the placeholder stands where the typed
    // text will appear.
    field.label = widget.Value("text", TextStyle::Body).Wrap(false).Left();
    field.placeholder = widget.Value("placeholder", TextStyle::Small, placeholder).Wrap(false).Left();
    return widget;
}

}  // namespace velmora
