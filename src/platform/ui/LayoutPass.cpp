/*
 * Flattens a tree of rectangles into two parallel lists, computes sizes and starts in them, and
 * writes to the objects only at the end. ListChildren extends the lists while Run walks them, so
 * parents stand before their children: walking backwards measures from the leaves up, walking
 * forwards arranges from the root down. Widths finish both walks before heights begin, because the
 * height of a graphic's content depends on its final width.
 */
#include "platform/ui/LayoutPass.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollList.h"

namespace engine {
namespace {

float AnchorSpan(const UiRect& rect, int axis) {
    return rect.anchorMax[axis] - rect.anchorMin[axis];
}

bool Arranges(const UiParts& parent, const UiRect& child) {
    if (parent.scrollList) return parent.scrollList->content == &child;
    return parent.layout && !child.ignoreLayout;
}

bool IsFrozen(const UiParts& parts) {
    return parts.layout && !parts.layout->IsEnabled();
}

}  // namespace

// The one static pass keeps the capacity of its lists from run to run. A Run started inside
// another would clear the lists that the outer one is still using.
void LayoutPass::Run(UiRect& root, const Object* included) {
    static LayoutPass pass;
    pass.included = included;
    pass.nodes.clear();
    pass.slots.clear();

    pass.Append(root, false);
    for (size_t i = 0; i < pass.nodes.size(); ++i) pass.ListChildren(i);
    for (const int axis : {0, 1}) {
        for (size_t i = pass.nodes.size(); i-- > 0;) pass.Measure(i, axis);
        pass.slots[0].size[axis] = pass.slots[0].wanted[axis];
        for (size_t i = 0; i < pass.nodes.size(); ++i) pass.Arrange(i, axis);
    }
    for (size_t i = 0; i < pass.nodes.size(); ++i) pass.Commit(i);
}

void LayoutPass::Append(UiRect& rect, bool isAnchored) {
    nodes.push_back({.parts = &rect.Parts(), .isAnchored = isAnchored});
    // Starting from the last size matters under a disabled layout: Arrange skips its children, and
    // Commit then writes this same size back.
    slots.push_back({.rect = &rect, .size = rect.laidOutSize});
}

void LayoutPass::ListChildren(size_t index) {
    const Object& object = slots[index].rect->GetObject();
    const UiParts& parts = *nodes[index].parts;
    // The canvas's own rectangle stays in the lists; with no children listed, its range is empty
    // and Arrange and Commit stop early.
    if (parts.canvas && !parts.canvas->IsEnabled() && !IsOnPathToIncluded(object)) return;

    // Append can reallocate both lists, so the node is looked up by index each time and no
    // reference to it is held.
    nodes[index].firstChild = nodes.size();
    anchored.clear();
    FindChildren(object, &parts);
    nodes[index].firstAnchored = nodes.size();
    for (UiRect* rect : anchored) Append(*rect, true);
    nodes[index].endOfChildren = nodes.size();
}

void LayoutPass::FindChildren(const Object& parent, const UiParts* arranger) {
    for (const ObjectPtr& child : parent.Children()) {
        if (!child->IsActiveSelf() && !IsOnPathToIncluded(*child)) continue;
        UiRect* rect = UiRect::Of(*child);
        if (!rect) {
            // An object without a rectangle is looked through. Rectangles below it are anchored to
            // the nearest rectangle above, never arranged by its layout, hence the null arranger.
            FindChildren(*child, nullptr);
        } else if (const Canvas* canvas = rect->Parts().canvas; canvas && canvas->space == Canvas::Space::World) {
            continue;
        } else if (arranger && Arranges(*arranger, *rect)) {
            Append(*rect, false);
        } else {
            anchored.push_back(rect);
        }
    }
}

std::span<LayoutSlot> LayoutPass::Arranged(const Node& node) {
    return std::span(slots).subspan(node.firstChild, node.firstAnchored - node.firstChild);
}

void LayoutPass::Measure(size_t index, int axis) {
    const Node& node = nodes[index];
    const UiParts& parts = *node.parts;
    LayoutSlot& slot = slots[index];
    // Anchors that span this axis take their length from the parent in Arrange, which then does
    // not read the wanted length.
    if (node.isAnchored && AnchorSpan(*slot.rect, axis) != 0) return;

    float length = slot.rect->size[axis];
    if (length <= 0) {
        if (parts.scrollList) {
            length = Arranged(node).empty() ? 0 : Arranged(node).front().wanted[axis];
        } else if (parts.layout) {
            length = IsFrozen(parts) ? slot.rect->laidOutSize[axis] : parts.layout->Measure(axis, Arranged(node));
        } else if (parts.graphic) {
            length = axis == 0 ? parts.graphic->ContentWidth() : parts.graphic->ContentHeight(slot.size.x);
        }
    }
    slot.wanted[axis] = slot.rect->Bounded(axis, length);
}

void LayoutPass::Arrange(size_t index, int axis) {
    const Node& node = nodes[index];
    if (node.firstChild == node.endOfChildren) return;
    const UiParts& parts = *node.parts;
    const float room = slots[index].size[axis];

    if (parts.scrollList) {
        const bool along = parts.scrollList->Axis() == axis;
        for (LayoutSlot& content : Arranged(node)) {
            content.size[axis] = along ? content.wanted[axis] : room;
            content.start[axis] = along ? -parts.scrollList->Scrolled() : 0;
        }
    } else if (parts.layout && !IsFrozen(parts)) {
        parts.layout->Arrange(axis, room, Arranged(node));
    }

    for (size_t i = node.firstAnchored; i < node.endOfChildren; ++i) {
        const UiRect& rect = *slots[i].rect;
        const float span = AnchorSpan(rect, axis);
        // With a span, the rectangle's own size is an addition to the spanned length: anchors from
        // 0 to 1 and a size of -20 in a room of 200 give 180, before its bounds apply.
        slots[i].size[axis] = span == 0 ? slots[i].wanted[axis] : rect.Bounded(axis, span * room + rect.size[axis]);
    }
}

void LayoutPass::Commit(size_t index) {
    const Node& node = nodes[index];
    slots[index].rect->laidOutSize = slots[index].size;
    if (node.firstChild == node.endOfChildren) return;
    const Rect area = slots[index].rect->LocalRect();

    if (!IsFrozen(*node.parts)) {
        for (const LayoutSlot& slot : Arranged(node)) {
            // Slots count down from the top, but local y runs up. In an area from -50 to 50, a
            // start of 10 and a height of 20 put the lower edge at 50 - 10 - 20 = 20.
            const Vec2 corner{area.min.x + slot.start.x, area.max.y - slot.start.y - slot.size.y};
            Move(*slot.rect, corner + slot.rect->pivot * slot.size + slot.rect->nudge);
        }
    }

    for (size_t i = node.firstAnchored; i < node.endOfChildren; ++i) {
        UiRect& rect = *slots[i].rect;
        const Vec2 base = area.min + area.Size() * glm::mix(rect.anchorMin, rect.anchorMax, rect.pivot) + rect.nudge;
        const Vec2 position = rect.GetObject().LocalPosition();
        // A position other than the one that Move last recorded was set from outside, and becomes
        // the new offset. An object moved from its base at 100 to 130 gets an offset of 30 and
        // keeps it when its parent changes size.
        if (position != rect.laidOutPosition) rect.offset = position - base;
        Move(rect, base + rect.offset);
    }
}

void LayoutPass::Move(UiRect& rect, Vec2 position) {
    rect.laidOutPosition = position;
    Object& object = rect.GetObject();
    if (Vec2(object.LocalPosition()) != position) object.SetLocalPosition({position, 0});
}

}  // namespace engine
