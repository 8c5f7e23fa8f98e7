#pragma once

// What the host and the driver ask of the UI. Points and rectangles are in screen pixels, y up.

#include <optional>
#include <vector>

#include "platform/ui/Rect.h"

namespace engine {

class Label;
class Object;
class PointerHandler;

// The frame's first step: turns this frame's touches, wheel and typing into UI events.
void ProcessUiInput();
// The frame's layout step. World canvases wait until they are drawn or touched.
void LayoutUi();

// The topmost object that stops a touch at this point, if any.
Object* UiHitAt(Vec2 point);
// The control that a touch at this point would reach, if any.
PointerHandler* UiHandlerAt(Vec2 point);
// The part of a UI object that shows: none if it is inactive, faded out, clipped away, off screen or under a disabled
// canvas. It may still be covered.
std::optional<Rect> VisibleRect(const Object& object);
// A point at which a touch reaches this object, something under it, or the control that it is part of; none if it is
// hidden or wholly covered.
std::optional<Vec2> TouchablePoint(const Object& object);
// Scrolls every list above the object until it shows. Returns whether there was one.
bool RevealInLists(Object& object);

template <class T>
struct Visible {
    T* widget;
    Rect rect;
};
// Back to front. Empty labels are left out; controls are buttons, toggles, dropdowns, sliders and input fields.
std::vector<Visible<Label>> VisibleLabels();
std::vector<Visible<PointerHandler>> VisibleControls();

}  // namespace engine
