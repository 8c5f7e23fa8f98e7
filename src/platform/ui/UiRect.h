#pragma once

#include <limits>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/Rect.h"

namespace engine {

class Canvas;
class Clip;
class Graphic;
class Group;
class Layout;
class PointerHandler;
class ScrollList;

// The UI components that share an object with a rectangle.
struct UiParts {
    Canvas* canvas = nullptr;
    Group* group = nullptr;
    Clip* clip = nullptr;
    Layout* layout = nullptr;
    Graphic* graphic = nullptr;
    ScrollList* scrollList = nullptr;
    std::vector<PointerHandler*> handlers;
};

// The nine usual anchor points, as fractions of the parent.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

// The rectangle of a UI object, in canvas units, y up. Every object with a widget has one; an object without one is
// only a folder, whose children see its parent's rectangle. Layout writes the object's local position (the pivot),
// so Object::Position() is in screen pixels, and scale and rotation apply about the pivot.
// Moving an anchored object by its position sticks: the move is folded into `offset`.
class UiRect final : public Component {
public:
    static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

    Vec2 anchorMin = anchor::kCenter;
    Vec2 anchorMax = anchor::kCenter;
    Vec2 pivot = anchor::kCenter;
    Vec2 offset{0, 0};  // from the anchors to the pivot; unused inside a Stack or a Grid
    Vec2 nudge{0, 0};   // added after layout wherever the element sits: for animations

    // A side left at 0 fits the content (text, or the children of a Stack or Grid).
    // On an axis whose anchors are apart, it is added to the distance between them instead.
    Vec2 size{0, 0};
    Vec2 minSize{0, 0};
    Vec2 maxSize{kUnbounded, kUnbounded};
    float flex = 0;             // weight in sharing the room that a Stack's other children leave
    bool ignoreLayout = false;  // placed by its anchors even inside a Stack or a Grid

    // Pins the element's own `point` to the same point of its parent, and takes it out of the parent's layout.
    UiRect& Anchor(Vec2 point, Vec2 pivotOffset = {0, 0});
    // Covers the parent, less the margins, and takes the element out of the parent's layout.
    UiRect& Fill(Edges margins = {});

    // A length kept within minSize and maxSize.
    float Bounded(int axis, float length) const { return std::max(std::min(length, maxSize[axis]), minSize[axis]); }

    // As of the last layout.
    Vec2 Size() const { return laidOutSize; }
    Rect LocalRect() const { return {-pivot * laidOutSize, (1.0f - pivot) * laidOutSize}; }
    Rect ScreenRect() const;

    // Quicker forms of Object::Get, for code that walks whole trees every frame.
    static UiRect* Of(const Object& object);
    const UiParts& Parts() const;

private:
    friend class LayoutPass;

    Vec2 laidOutSize{0, 0};
    Vec2 laidOutPosition{0, 0};
    mutable UiParts parts;
    mutable size_t componentsSeen = 0;
};

// Adds a child object with a rectangle: the start of every widget.
UiRect& AddRect(Object& parent, std::string name, Vec2 size = {0, 0});

// Lays out at once the canvas that holds `object`, for code that must read sizes or positions before the frame's own
// layout. `object` is included even while it is inactive.
void LayoutNow(Object& object);

}  // namespace engine
