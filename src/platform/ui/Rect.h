#pragma once

#include <algorithm>

#include "platform/scene/Math.h"

namespace engine {

// An axis-aligned box, y up.
struct Rect {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Rect Grown(float by) const { return {min - by, max + by}; }
    Rect Moved(Vec2 by) const { return {min + by, max + by}; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
};

// A distance for each side of a box: {all}, {horizontal, vertical} or {left, top, right, bottom}.
struct Edges {
    float left = 0, top = 0, right = 0, bottom = 0;

    constexpr Edges() = default;
    constexpr Edges(float all) : Edges(all, all) {}
    constexpr Edges(float horizontal, float vertical) : Edges(horizontal, vertical, horizontal, vertical) {}
    constexpr Edges(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    Vec2 Total() const { return {left + right, top + bottom}; }
};

// Start is the left or the top.
enum class Align { Start, Center, End, Stretch };

// The share of the spare room that lies before something aligned this way.
constexpr float LeadingShare(Align align) {
    return align == Align::Center ? 0.5f : align == Align::End ? 1.0f : 0.0f;
}

// A flat transform: where an element's own units lie on the screen.
struct Placement {
    Vec2 origin{0, 0};
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};

    Vec2 Apply(Vec2 point) const { return origin + Turn(point); }
    Vec2 Turn(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    Placement Then(const Placement& child) const { return {Apply(child.origin), Turn(child.xAxis), Turn(child.yAxis)}; }
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    bool IsFlat() const { return std::abs(Determinant()) < 1e-9f; }
    // Screen pixels to a unit.
    float Scale() const { return std::sqrt(std::abs(Determinant())); }

    // The inverse of Apply; meaningless when IsFlat().
    Vec2 Unapply(Vec2 point) const {
        const Vec2 from = point - origin;
        return Vec2(from.x * yAxis.y - from.y * yAxis.x, from.y * xAxis.x - from.x * xAxis.y) / Determinant();
    }
    Rect Bounds(const Rect& rect) const {
        const Vec2 center = Apply(rect.Center());
        const Vec2 reach = (glm::abs(xAxis) * rect.Size().x + glm::abs(yAxis) * rect.Size().y) * 0.5f;
        return {center - reach, center + reach};
    }
};

}  // namespace engine
