/*
 * Creates and styles UI objects through chained calls on a handle that holds nothing but a
 * pointer. Calls that add something go through Child, then usually give the new object a layout
 * and a ground; adjectives write to a component of the current object and return the same handle.
 * That is why const methods can still change the UI, and why copies of a handle act on one object.
 * Order matters in a chain, because a later call overwrites the fields an earlier one set.
 */
#include "scenes/theme/Widget.h"

#include "platform/ui/ScrollList.h"
#include "scenes/theme/ScrollCue.h"
#include "scenes/theme/UiMotion.h"

namespace velmora {

using engine::Align;
using engine::Stack;

// Rect() dereferences the UiRect without a check, so it is ensured here. Handles are made again
// and again for the same object, as Parent() and Find() do, hence GetOrAdd rather than Add.
Widget::Widget(engine::Object& object) : object(&object) {
    object.GetOrAdd<engine::UiRect>();
}

engine::Template Widget::Template(std::string name, std::function<void(Widget)> build) {
    // The lambda owns its copies of the name and the builder, so it can run long after Template
    // has returned. Each run makes a new root and builds on it before handing it out.
    return [name = std::move(name), build = std::move(build)] {
        engine::ObjectPtr root = engine::Object::Make(name);
        build(Widget(*root));
        return root;
    };
}

// Containers

Widget Widget::Child(std::string name) const {
    return Widget(object->AddChild(std::move(name)));
}

Widget Widget::Row(std::string name) const {
    return Child(std::move(name)).AsRow();
}

Widget Widget::Column(std::string name) const {
    return Child(std::move(name)).AsColumn();
}

Widget Widget::Overlay(std::string name) const {
    return Child(std::move(name)).AsOverlay();
}

Widget Widget::Grid(std::string name, int columns) const {
    const Widget grid = Child(std::move(name));
    grid.Add<engine::Grid>(columns, engine::Vec2(16));
    return grid;
}

Widget Widget::Card(std::string name, Tone tone) const {
    return Child(std::move(name)).AsCard(tone);
}

Widget Widget::Well(std::string name) const {
    return Column(std::move(name)).Ground(theme::WellBox()).Pad(theme::kGap);
}

Widget Widget::Pill(std::string name) const {
    return Row(std::move(name)).Ground(theme::PillBox()).Gap(theme::kSmallGap).Pad({24, 6});
}

Widget Widget::Chip(std::string name, Tone tone) const {
    return Row(std::move(name)).Ground(theme::ChipBox(tone)).Gap(8).Pad({20, 6});
}

// Makes two nested objects, a view that carries the ScrollList and the content that moves inside
// it. The content is returned because children belong there; callers reach the view through
// Parent().
Widget Widget::Scroller(std::string name, bool isVertical) const {
    using Direction = engine::ScrollList::Direction;
    // Reads `name` before it is moved into the content below, so the two children must be made in
    // this order.
    const Widget view = Child(name + "Scroll");
    auto& list = view.Add<engine::ScrollList>(isVertical ? Direction::Vertical : Direction::Horizontal);
    const Widget content = view.Child(std::move(name));
    list.content = content;
    if (isVertical) AddScrollCue(view);
    return content;
}

Widget Widget::List(std::string name) const {
    const Widget content = Scroller(std::move(name), true).AsColumn(16).AlignY(Align::Start).Pad({0, 8});
    // The flex goes to the view, which takes the leftover height, while the content may grow
    // taller than that and scroll.
    content.Parent().Flex();
    return content;
}

Widget Widget::Shelf(std::string name) const {
    return Scroller(std::move(name), false).AsRow(16).Left().Pad({8, 0});
}

Widget Widget::Spacer() const {
    return Child("spacer").Flex();
}

// Content

Widget Widget::Text(std::string name, std::string_view term, TextStyle style) const {
    const Widget text = Value(std::move(name), style);
    // With an empty term the label stays blank, and a text can be written to it later.
    if (!term.empty()) text.Get<engine::Label>().SetTerm(term);
    return text;
}

Widget Widget::Value(std::string name, TextStyle style, std::string_view text) const {
    const Widget value = Child(std::move(name));
    theme::Apply(style, value.Add<engine::Label>(std::string(text)));
    return value;
}

Widget Widget::Icon(engine::Sprite sprite, float size) const {
    const Widget icon = Child("icon").Size(size, size);
    auto& image = icon.Add<engine::Image>(std::move(sprite));
    // A picture must not catch the touch meant for the button or row it sits on.
    image.blocksInput = false;
    // With no picture yet it would be drawn as a plain box.
    image.box.fill = engine::kClear;
    return icon;
}

Widget Widget::Showcase(std::string name, engine::Sprite sprite, float size) const {
    // Sizes follow the picture: at 260 the stage is 312 high and the rays are 429 across. The rays
    // are anchored, so they spill over the stage without enlarging it, and they are added first to
    // lie behind the picture.
    const Widget stage = Overlay("showcase").Height(size * 1.2f);
    stage.Icon("rays", size * 1.65f).Named("rays").Anchor(engine::anchor::kCenter).Tint(engine::Rgb(0xFFC933)).Spin();
    return stage.Icon(std::move(sprite), size).Named(std::move(name));
}

Widget Widget::Section(std::string name, std::string_view term) const {
    const Widget section = Row(std::move(name)).Pad({8, 10, 8, 0});
    // Both rules are spacers of equal flex, so they split the width the heading leaves and keep it
    // centred. A radius of half the height rounds their ends fully.
    const auto rule = [&] { section.Spacer().Height(6).Ground({.radius = 3, .fill = engine::Rgb(0xDDBF8C)}); };
    rule();
    section.Text("heading", term, TextStyle::Heading);
    rule();
    return section;
}

Widget Widget::Bar(std::string name, Tone tone, float height) const {
    const theme::Shades& shades = theme::ShadesOf(tone);
    // The track borrows `name` before it is moved into the fill. At the default height of 44 the
    // track is at least 132 wide, and the fill is inset by 5, just clear of the 4-unit border.
    const Widget track = Child(name + "Track").Height(height).MinSize(height * 3, 0);
    track.Ground({.radius = height, .fill = engine::Rgb(0x7A5A42), .border = 4, .borderColor = theme::kOutline});
    return track.Child(std::move(name))
        .Fill(5)
        .Ground({.radius = height, .fill = shades.light, .fillBottom = shades.base});
}

// Adjectives

Widget Widget::Named(std::string name) const {
    object->name = std::move(name);
    return *this;
}

Widget Widget::Hidden() const {
    object->SetActive(false);
    return *this;
}

Widget Widget::Size(float width, float height) const {
    return Width(width).Height(height);
}

Widget Widget::Width(float width) const {
    Rect().size.x = width;
    return *this;
}

Widget Widget::Height(float height) const {
    Rect().size.y = height;
    return *this;
}

Widget Widget::MinSize(float width, float height) const {
    Rect().minSize = {width, height};
    return *this;
}

Widget Widget::MaxSize(float width, float height) const {
    Rect().maxSize = {width, height};
    return *this;
}

Widget Widget::Flex(float weight) const {
    Rect().flex = weight;
    return *this;
}

Widget Widget::Anchor(engine::Vec2 point, engine::Vec2 offset) const {
    Rect().Anchor(point, offset);
    return *this;
}

Widget Widget::Fill(engine::Edges margins) const {
    Rect().Fill(margins);
    return *this;
}

Widget Widget::AsStack(Stack::Direction direction, float gap, Align alignX) const {
    // Reuses an existing Stack and sets three fields only, so padding and alignY survive a change
    // of layout. A gap or alignX set earlier is lost, so Gap and AlignX belong after the As...
    // call.
    auto& stack = object->GetOrAdd<Stack>();
    stack.direction = direction;
    stack.spacing = gap;
    stack.alignX = alignX;
    return *this;
}

Widget Widget::AsRow(float gap) const {
    return AsStack(Stack::Direction::Row, gap, Align::Center);
}

Widget Widget::AsColumn(float gap) const {
    return AsStack(Stack::Direction::Column, gap, Align::Stretch);
}

Widget Widget::AsOverlay() const {
    return AsStack(Stack::Direction::Overlay, 0, Align::Stretch);
}

Widget Widget::AsCard(Tone tone) const {
    return AsColumn(theme::kSmallGap).Ground(theme::CardBox(tone)).Pad({20, 18, 20, 26});
}

Widget Widget::Ground(const engine::BoxStyle& style) const {
    // Replaces the whole box style, so a tweak to a single field, such as a corner radius, has to
    // come after this.
    object->GetOrAdd<engine::Image>().box = style;
    return *this;
}

Widget Widget::Pad(engine::Edges padding) const {
    // A grid keeps its own padding. Anything else without a Stack gains one here, so padding a
    // plain child also turns it into a layout.
    if (auto* grid = object->Get<engine::Grid>()) {
        grid->padding = padding;
    } else {
        object->GetOrAdd<Stack>().padding = padding;
    }
    return *this;
}

Widget Widget::Gap(float gap) const {
    if (auto* grid = object->Get<engine::Grid>()) {
        grid->spacing = engine::Vec2(gap);
    } else {
        object->GetOrAdd<Stack>().spacing = gap;
    }
    return *this;
}

// Writes to whichever of the three components the object already has and adds none. It therefore
// has no effect unless it follows the call that gives the widget its label or layout.
Widget Widget::AlignX(Align align) const {
    if (auto* label = object->Get<engine::Label>()) label->alignX = align;
    if (auto* stack = object->Get<Stack>()) stack->alignX = align;
    if (auto* grid = object->Get<engine::Grid>()) grid->alignX = align;
    return *this;
}

Widget Widget::AlignY(Align align) const {
    if (auto* label = object->Get<engine::Label>()) label->alignY = align;
    if (auto* stack = object->Get<Stack>()) stack->alignY = align;
    return *this;
}

Widget Widget::FontSize(float size) const {
    auto& label = Get<engine::Label>();
    // Outline and shadow were chosen for the old size, so they grow by the same ratio: going from
    // 40 to 60 multiplies both by 1.5. The current font size must not be zero. As Get also
    // searches below the object, calling this on a container changes the first label found there.
    const float change = size / label.fontSize;
    label.fontSize = size;
    label.outline *= change;
    label.shadowOffset *= change;
    return *this;
}

Widget Widget::Wrap(bool wraps) const {
    Get<engine::Label>().wrap = wraps;
    return *this;
}

Widget Widget::Tint(engine::Color color) const {
    // Reaches the first Graphic on the object or under it, so on a container without a picture of
    // its own this colours a descendant.
    Get<engine::Graphic>().color = color;
    return *this;
}

Widget Widget::Tilt(float degrees) const {
    object->SetLocalRotation(engine::Euler(0, 0, degrees));
    return *this;
}

Widget Widget::Untouchable() const {
    object->GetOrAdd<engine::Group>().blocksInput = false;
    return *this;
}

Widget Widget::PopIn() const {
    Add<UiMotion>(UiMotion::Kind::PopIn);
    return *this;
}

Widget Widget::Pulse() const {
    Add<UiMotion>(UiMotion::Kind::Pulse);
    return *this;
}

Widget Widget::Bob() const {
    // The motion rewrites the vertical nudge each frame and leaves the anchored or laid-out
    // position alone, so it can be combined with Anchor.
    Add<UiMotion>(UiMotion::Kind::Bob);
    return *this;
}

Widget Widget::Spin() const {
    // The motion sets the whole local rotation each frame, so a Tilt on the same widget would not
    // last.
    Add<UiMotion>(UiMotion::Kind::Spin);
    return *this;
}

}  // namespace velmora
