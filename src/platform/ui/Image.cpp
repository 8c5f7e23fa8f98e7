/*
 * Paints a sprite or a styled box, whole or partly filled. Paint picks the shape and the cuts for
 * the fill, and hands boxes to PaintBox, which layers shadow, body and face from back to front.
 * Where an upper layer is opaque, the one beneath is told which area is covered.
 */
#include "platform/ui/Image.h"

#include "platform/ui/UiPainter.h"

namespace engine {
namespace {

constexpr float kLipDarkening = 0.28f;

using Cuts = std::array<UiPainter::Cut, 2>;

// At most half a turn of a clock face, which is all that two straight cuts can keep.
Cuts Wedge(Vec2 center, float fromTurns, float toTurns) {
    // Gives the normal of a cut, pointing to the side that is kept. From 0 to 0.25 turns the
    // normals are (1, 0) and (0, 1), which leave the upper right quarter.
    const auto clockwiseAt = [](float turns) { return Vec2(std::cos(turns * kTau), -std::sin(turns * kTau)); };
    return {{{center, clockwiseAt(fromTurns)}, {center, -clockwiseAt(toTurns)}}};
}

// Keeps what lies between the two ends of the part along one axis.
Cuts Band(const Rect& part, int axis) {
    Vec2 inward{0, 0};
    inward[axis] = 1;
    return {{{part.min, inward}, {part.max, -inward}}};
}

// What a box is sure to hide, round corners and all.
std::optional<Rect> Solid(const UiPainter::Box& box) {
    const bool opaque = box.top.a >= 1 && box.bottom.a >= 1 && (box.border <= 0 || box.borderColor.a >= 1);
    const float radius = std::min({box.radius, box.area.Size().x / 2, box.area.Size().y / 2});
    // Shrunk by what the corners take, and a little more. Anything translucent hides nothing, so
    // it gives no area.
    return opaque ? std::optional(box.area.Grown(-radius * UiPainter::kCornerInset - 2)) : std::nullopt;
}

}  // namespace

void Image::Paint(UiPainter& painter, const Rect& area) const {
    if (!(fillAmount > 0)) return;
    // Only ever adds grey, so a painter that is already grey stays so.
    painter.grey |= greyscale;
    const Rect whole = sprite && keepAspect ? painter.FitSprite(sprite, area) : area;
    const auto paint = [&](const Rect& shape, std::span<const UiPainter::Cut> cuts) {
        painter.cuts = cuts;
        sprite ? painter.DrawSprite(sprite, shape, color) : PaintBox(painter, shape);
        painter.cuts = {};
    };
    if (fillAmount >= 1) return paint(whole, {});

    if (fillMethod == Fill::Radial) {
        // Reversed, the wedge ends at the top instead of starting there: 0.3 covers 0.7 to 1.
        const float start = fillReversed ? 1 - fillAmount : 0;
        paint(whole, Wedge(whole.Center(), start, start + std::min(fillAmount, 0.5f)));
        // More than half a turn takes a second wedge: 0.75 is painted as 0 to 0.5 and 0.5 to 0.75.
        if (fillAmount > 0.5f) paint(whole, Wedge(whole.Center(), start + 0.5f, start + fillAmount));
        return;
    }

    // A box shortens until its two ends meet; below that, and for a sprite, the shape is cut off.
    const int axis = fillMethod == Fill::Horizontal ? 0 : 1;
    const float length = whole.Size()[axis];
    // A box 200 wide and 40 high with radius 20 can shrink to 40. At 0.5 it is drawn 100 long; at
    // 0.1 it is drawn 40 long and cut off at 20.
    const float shortest = sprite ? length : std::min({2 * box.radius, whole.Size().x, whole.Size().y});
    const float filled = length * fillAmount;
    if (filled >= shortest) return paint(Leading(whole, axis, filled), {});
    paint(Leading(whole, axis, shortest), Band(Leading(whole, axis, filled), axis));
}

Rect Image::Leading(Rect area, int axis, float length) const {
    if (fillReversed) {
        area.min[axis] = area.max[axis] - length;
    } else {
        area.max[axis] = area.min[axis] + length;
    }
    return area;
}

void Image::PaintBox(UiPainter& painter, const Rect& area) const {
    const Color bottom = box.fillBottom.value_or(box.fill);
    UiPainter::Box body{area, box.radius, box.fill * color, bottom * color, box.border, box.borderColor * color};
    UiPainter::Box face = body;
    // With a lip, the body becomes the lip and border, and the face is drawn over it, inside the
    // border and raised by the lip.
    if (box.lip > 0) {
        face.area = area.Grown(-box.border);
        face.area.min.y += box.lip;
        // Less the border's width, so that the inner corner runs parallel to the outer one.
        face.radius = std::max(box.radius - box.border, 0.0f);
        face.border = 0;
        body.top = body.bottom = box.lipColor.value_or(bottom.Darker(kLipDarkening)) * color;
        body.covered = Solid(face);
    }

    if (box.shadowColor.a > 0) {
        painter.DrawBox({.area = area.Moved(box.shadowOffset),
                         .radius = box.radius,
                         .top = box.shadowColor * color,
                         .blur = box.shadowBlur,
                         .covered = Solid(body)});
    }
    painter.DrawBox(body);
    if (box.lip > 0) painter.DrawBox(face);
}

}  // namespace engine
