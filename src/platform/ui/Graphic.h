#pragma once

#include <functional>

#include "platform/ui/UiRect.h"

namespace engine {

class UiPainter;

// Something drawn in its object's rectangle, under the object's children; one to an object.
// A disabled graphic is neither drawn nor hit.
class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    bool blocksInput = false;  // on by default for images on a screen canvas

    // `area` is the rectangle in the object's own units, with the pivot at the origin.
    virtual void Paint(UiPainter& painter, const Rect& area) const = 0;

    virtual float ContentWidth() const { return 0; }
    virtual float ContentHeight(float /*width*/) const { return 0; }
};

// Draws whatever its function paints (see UiPainter.h), in its place in the canvas: particles, for one.
class CustomGraphic : public Graphic {
public:
    std::function<void(UiPainter&, const Rect& area)> paint;

    void Paint(UiPainter& painter, const Rect& area) const override {
        if (paint) paint(painter, area);
    }
};

}  // namespace engine
