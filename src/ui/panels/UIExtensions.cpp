/*
 * Measures one rectangle in another object's units and uses that to centre an element in a scroll
 * list. ScrollToCeneter takes the vertical gap between the two centres, NormalizeScrollDistance
 * turns it into a share of the scrollable length, and both rest on TransformBoundsTo. The corners
 * live in shared static storage that each measurement with a source overwrites.
 */
#include "ui/panels/UIExtensions.h"

#include <limits>

#include "platform/scene/Object.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/UiRect.h"

namespace velmora {
namespace {

// Null when the two stand in different trees; the walk then goes all the way up.
const engine::Object* CommonParent(const engine::Object& a, const engine::Object& b) {
    for (const engine::Object* at = &a; at; at = at->Parent()) {
        if (b.IsWithin(*at)) return at;
    }
    return nullptr;
}

engine::Mat4 ToParent(const engine::Object& from, const engine::Object* parent) {
    engine::Mat4 matrix{1};
    // Each ancestor multiplies from the left, so a point passes through the innermost matrix
    // first. The parent's own matrix is left out, and an object that is itself the parent gets the
    // identity.
    for (const engine::Object* at = &from; at != parent; at = at->Parent()) matrix = at->LocalMatrix() * matrix;
    return matrix;
}

}  // namespace

engine::Rect UIExtensions::TransformBoundsTo(const engine::UiRect* source, const engine::Object& target) {
    if (!source) return {};
    const engine::Rect rect = source->LocalRect();
    corners = {rect.min, engine::Vec2(rect.min.x, rect.max.y), rect.max, engine::Vec2(rect.max.x, rect.min.y)};

    const engine::Object* parent = CommonParent(source->GetObject(), target);
    const engine::Mat4 toTarget = glm::inverse(ToParent(target, parent)) * ToParent(source->GetObject(), parent);
    // The limits start inverted so that the first corner replaces both. All four corners are
    // needed because a rotated source can have its extremes at any of them.
    engine::Vec2 min(std::numeric_limits<float>::max());
    engine::Vec2 max(std::numeric_limits<float>::lowest());
    for (const engine::Vec2 corner : corners) {
        const engine::Vec2 point(toTarget * engine::Vec4(corner, 0, 1));
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return {min, max};
}

float UIExtensions::NormalizeScrollDistance(const engine::ScrollList& scrollRect, int axis, float distance) {
    const engine::Object& view = scrollRect.GetObject();
    const float viewSize = engine::UiRect::Of(view)->Size()[axis];
    const float contentSize = TransformBoundsTo(scrollRect.content.Get(), view).Size()[axis];
    const float scrollable = contentSize - viewSize;
    return scrollable > 0 ? distance / scrollable : 0;
}

void UIExtensions::ScrollToCeneter(engine::ScrollList& scrollRect, const engine::UiRect& target) {
    engine::Object& view = scrollRect.GetObject();
    engine::LayoutNow(view);
    const float offset = engine::UiRect::Of(view)->LocalRect().Center().y - TransformBoundsTo(&target, view).Center().y;
    // With content 1000 longer than the view and a target 200 below the centre, the offset is 200
    // and the share 0.2, so a position of 0.5 becomes 0.3, nearer the bottom.
    const float position = scrollRect.NormalizedPosition() - NormalizeScrollDistance(scrollRect, 1, offset);
    scrollRect.SetNormalizedPosition(std::clamp(position, 0.0f, 1.0f));
}

}  // namespace velmora
