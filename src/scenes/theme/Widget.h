#pragma once

#include <source_location>
#include <string>
#include <string_view>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "scenes/theme/Theme.h"

namespace velmora {

// A handle to one UI object while it is being built. Nouns add a child and return it, adjectives change this one
// and return it, and assigning it to a Ref<T> wires the first T on it or under it:
//
//     auto row = window.Body().Row();
//     row.Icon("coin", 96);
//     jar.amountText = row.Value("amountText", TextStyle::Big).Width(400);
//
// Everything fits its content unless it is given a size. A column stretches its children across; a row centres them.
class Widget {
public:
    explicit Widget(engine::Object& object);

    // A template whose root is a bare widget: a card, a row of a list.
    static engine::Template Template(std::string name, std::function<void(Widget root)> build);

    // Containers

    Widget Child(std::string name) const;
    Widget Row(std::string name = "row") const;
    Widget Column(std::string name = "column") const;
    // Children laid over each other: the states of one slot, a picture on its backdrop.
    Widget Overlay(std::string name = "overlay") const;
    Widget Grid(std::string name, int columns) const;
    Widget Card(std::string name = "card", Tone tone = Tone::Cream) const;
    Widget Well(std::string name = "well") const;
    // Small rows with a ground of their own.
    Widget Pill(std::string name = "pill") const;
    Widget Chip(std::string name, Tone tone) const;
    // A scrolling column that takes the height left in its parent. Returns the content, inside "<name>Scroll".
    Widget List(std::string name) const;
    // The same, sideways.
    Widget Shelf(std::string name) const;
    // Takes up whatever room is left.
    Widget Spacer() const;

    // Content

    // A term, which follows the language; and a text that code will write.
    Widget Text(std::string name, std::string_view term, TextStyle style = TextStyle::Body) const;
    Widget Value(std::string name, TextStyle style = TextStyle::Amount, std::string_view text = {}) const;
    Widget Icon(engine::Sprite sprite, float size = 72) const;
    // A picture in front of slowly turning rays: the hero of a reward window. Returns the picture.
    Widget Showcase(std::string name, engine::Sprite sprite, float size = 260) const;
    // A heading between two rules.
    Widget Section(std::string name, std::string_view term) const;
    // Returns the fill, whose parent is the track.
    Widget Bar(std::string name, Tone tone = Tone::Green, float height = 44) const;

    // Controls

    // A row that can be pressed. Without a term it is empty, for an Icon and a Caption to be added.
    Widget Button(std::string name, Tone tone, std::string_view term = {}, engine::Sprite icon = {}) const;
    Widget PrimaryButton(std::string name, std::string_view term) const { return Button(name, Tone::Green, term); }
    Widget VideoButton(std::string name, std::string_view term) const {
        return Button(name, Tone::Blue, term, "video");
    }
    Widget IconButton(std::string name, Tone tone, engine::Sprite icon, float size = theme::kTapSize) const;
    // Lettering for a button or a coloured card, outlined in that ground's colour.
    Widget Caption(std::string name, std::string_view term = {}, TextStyle style = TextStyle::Amount) const;
    Widget Toggle(std::string name) const;
    Widget Slider(std::string name, float min, float max) const;
    Widget Dropdown(std::string name, std::vector<std::string> options) const;
    Widget Field(std::string name, std::string_view placeholder) const;

    // Adjectives

    Widget Named(std::string name) const;
    Widget Hidden() const;
    Widget Size(float width, float height) const;
    Widget Width(float width) const;
    Widget Height(float height) const;
    Widget MinSize(float width, float height) const;
    Widget MaxSize(float width, float height = engine::UiRect::kUnbounded) const;
    Widget Flex(float weight = 1) const;
    // Both take it out of its parent's layout.
    Widget Anchor(engine::Vec2 point, engine::Vec2 offset = {0, 0}) const;
    Widget Fill(engine::Edges margins = {}) const;

    // The As... adjectives set or replace its layout, keeping its ground.
    Widget AsRow(float gap = theme::kGap) const;
    Widget AsColumn(float gap = theme::kGap) const;
    Widget AsOverlay() const;
    Widget AsCard(Tone tone = Tone::Cream) const;
    // Any widget can be one: it sinks when pressed.
    Widget AsButton() const;
    Widget Ground(const engine::BoxStyle& style) const;
    Widget Pad(engine::Edges padding) const;
    Widget Gap(float gap) const;
    // Of a label's text, or of a stack's children.
    Widget AlignX(engine::Align align) const;
    Widget AlignY(engine::Align align) const;
    Widget Left() const { return AlignX(engine::Align::Start); }
    Widget FontSize(float size) const;
    Widget Wrap(bool wraps = true) const;
    Widget Tint(engine::Color color) const;
    Widget Tilt(float degrees) const;
    // Touches pass through it and everything under it.
    Widget Untouchable() const;
    // Motion for as long as it is shown; see UiMotion.
    Widget PopIn() const;
    Widget Pulse() const;
    Widget Bob() const;
    Widget Spin() const;

    // Wiring

    engine::Object& Object() const { return *object; }
    engine::UiRect& Rect() const { return *object->Get<engine::UiRect>(); }
    Widget Parent() const { return Widget(*object->Parent()); }
    // A descendant by name.
    Widget Find(std::string_view name) const { return Widget(*engine::Ref(object->FindChild(name))); }

    template <class T>
    T& Add(std::source_location place = std::source_location::current()) const {
        return object->AddAt<T>(place);
    }
    template <class T, class First, class... Args>
    T& Add(First&& first, Args&&... args) const {
        return object->Add<T>(std::forward<First>(first), std::forward<Args>(args)...);
    }
    template <class T>
    T& Get() const {
        return *engine::Ref(object->GetInChildren<T>(true));
    }
    template <class T>
    operator engine::Ref<T>() const {
        if constexpr (std::is_same_v<T, engine::Object>) {
            return object;
        } else {
            return Get<T>();
        }
    }

private:
    Widget AsStack(engine::Stack::Direction direction, float gap, engine::Align alignX) const;
    Widget Scroller(std::string name, bool isVertical) const;

    engine::Object* object;
};

}  // namespace velmora
