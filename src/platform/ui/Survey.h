#pragma once

#include <vector>

#include "platform/ui/UiRect.h"

namespace engine {

// One active element of an enabled canvas, with everything that it inherits worked out.
struct ShownElement {
    const UiRect* rect = nullptr;
    Placement placement;
    Rect clip;
    float alpha = 1;
    int order = 0;
    bool grey = false;
    bool takesInput = true;
    bool inWorld = false;

    // Empty when none of it shows.
    Rect VisibleRect() const;
    bool StopsTouchAt(Vec2 point) const;
};

// The UI as it stands, back to front. Drawing, touches and the driver all read this one list, so what is seen is what
// is hit. World canvases that are in view are laid out on the way.
std::vector<ShownElement> SurveyUi();

// Where an element of a screen canvas comes in the order of drawing: of two, the greater is drawn over the other.
// Canvases draw by their sorting order, and inside one a later sibling is drawn later.
struct DrawPlace {
    int order = 0;             // of the canvas that sorts it: its root canvas, or a nested one that overrides
    std::vector<size_t> path;  // the sibling indices from that canvas down to the element
    auto operator<=>(const DrawPlace&) const = default;
};
DrawPlace DrawPlaceOf(const Object& object);

// Where an object's own units lie on the screen, under either kind of canvas.
Placement ScreenPlacement(const Object& object);

// Whether a world canvas placed so may show at all: one whose origin is far off screen is not even laid out.
bool MayShowWorldCanvas(const Placement& placement);

}  // namespace engine
