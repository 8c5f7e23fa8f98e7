#pragma once

#include <optional>

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace engine {

// The shape of an image without a sprite. All its colours are multiplied by the image's `color`.
struct BoxStyle {
    float radius = 0;  // anything too large gives a pill or a circle
    Color fill{1, 1, 1, 1};
    std::optional<Color> fillBottom{};  // makes `fill` the top of a gradient
    float border = 0;                   // inside the rectangle, around both face and lip
    Color borderColor{0, 0, 0, 1};
    float lip = 0;                    // a band along the bottom, inside the rectangle, that makes the face look raised
    std::optional<Color> lipColor{};  // a darker fill unless given
    Color shadowColor{0, 0, 0, 0};
    Vec2 shadowOffset{0, -8};
    float shadowBlur = 12;
};

// A sprite or, without one, a rounded box.
class Image : public Graphic {
public:
    // Horizontal fills from the left, Vertical from the bottom, Radial clockwise from the top.
    // A horizontally or vertically filled box keeps both its ends round.
    enum class Fill { Horizontal, Vertical, Radial };

    Image() { blocksInput = true; }
    explicit Image(Sprite picture) : Image() { sprite = std::move(picture); }
    explicit Image(const BoxStyle& style) : Image() { box = style; }

    Sprite sprite;
    BoxStyle box;
    bool keepAspect = true;
    bool greyscale = false;
    float fillAmount = 1;
    Fill fillMethod = Fill::Horizontal;
    bool fillReversed = false;

    void Paint(UiPainter& painter, const Rect& area) const override;

private:
    // The first `length` of the area, from the side that it fills from.
    Rect Leading(Rect area, int axis, float length) const;
    void PaintBox(UiPainter& painter, const Rect& area) const;
};

}  // namespace engine
