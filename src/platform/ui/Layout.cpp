/*
 * Turns the lengths that children want into a length for their parent, and later the parent's
 * length into a start and a size for each child. LayoutPass asks for one axis at a time, widths
 * across the whole tree before any heights. Measure only reads the slots, while Arrange writes its
 * results into them, where they stay until LayoutPass commits them.
 */
#include "platform/ui/Layout.h"

namespace engine {
namespace {

float LeadingPadding(const Edges& padding, int axis) {
    return axis == 0 ? padding.left : padding.top;
}

bool FitsContent(const LayoutSlot& slot, int axis) {
    return slot.rect->size[axis] <= 0;
}

float Longest(int axis, std::span<const LayoutSlot> slots) {
    float longest = 0;
    for (const LayoutSlot& slot : slots) longest = std::max(longest, slot.wanted[axis]);
    return longest;
}

}  // namespace

// A weight set on the child wins, even over a size of its own. The implied weight of 1 needs both
// Stretch and no own size; 0 means that the child is given what it wants, not a share.
float Stack::FlexOf(const LayoutSlot& slot, int axis) const {
    if (slot.rect->flex > 0) return slot.rect->flex;
    return AlignOn(axis) == Align::Stretch && FitsContent(slot, axis) ? 1 : 0;
}

float Stack::Measure(int axis, std::span<const LayoutSlot> slots) const {
    if (!RunsAlong(axis)) return padding.Total()[axis] + Longest(axis, slots);

    // Flexible children keep their proportions, so the one that needs most for its weight sizes them all.
    float fixed = 0, weights = 0, perWeight = 0;
    // Weights 1 and 2 that want 30 and 40 need 30 and 20 per weight; the larger gives 3 * 30 = 90,
    // and shares of 30 and 60 cover both.
    for (const LayoutSlot& slot : slots) {
        const float flex = FlexOf(slot, axis);
        weights += flex;
        if (flex > 0) {
            perWeight = std::max(perWeight, slot.wanted[axis] / flex);
        } else {
            fixed += slot.wanted[axis];
        }
    }
    return padding.Total()[axis] + Gaps(slots.size()) + fixed + weights * perWeight;
}

void Stack::Arrange(int axis, float room, std::span<LayoutSlot> slots) {
    room = std::max(room - padding.Total()[axis], 0.0f);
    const float lead = LeadingPadding(padding, axis);
    // What cannot be stretched stands in the middle.
    const float share = LeadingShare(AlignOn(axis) == Align::Stretch ? Align::Center : AlignOn(axis));

    if (!RunsAlong(axis)) {
        for (LayoutSlot& slot : slots) {
            const float fitted = AlignOn(axis) == Align::Stretch ? room : std::min(slot.wanted[axis], room);
            // A child with a size of its own keeps it even beyond the room; the remainder used for
            // its start is then negative.
            slot.size[axis] = FitsContent(slot, axis) ? slot.rect->Bounded(axis, fitted) : slot.wanted[axis];
            slot.start[axis] = lead + (room - slot.size[axis]) * share;
        }
        return;
    }

    room -= Gaps(slots.size());
    ShareRoom(axis, room, slots);
    for (const LayoutSlot& slot : slots) room -= slot.size[axis];
    float at = lead + room * share;
    for (LayoutSlot& slot : slots) {
        slot.start[axis] = at;
        at += slot.size[axis] + spacing;
    }
}

void Stack::ShareRoom(int axis, float room, std::span<LayoutSlot> slots) const {
    const auto giveOf = [&](const LayoutSlot& slot) {
        return axis == 0 && FitsContent(slot, axis) ? slot.wanted[axis] - slot.rect->minSize[axis] : 0;
    };

    float spare = room, weights = 0, give = 0;
    for (const LayoutSlot& slot : slots) {
        const float flex = FlexOf(slot, axis);
        weights += flex;
        spare -= flex > 0 ? slot.rect->minSize[axis] : slot.wanted[axis];
        if (flex <= 0) give += giveOf(slot);
    }
    // Widths of 80 and 40 with minimums of 20 and 0, in a room of 100, lack 20 and can give 60 +
    // 40. Squeeze is 0.2, which leaves 68 and 32. The cap of 1 stops them at their minimums.
    const float squeeze = spare < 0 && give > 0 ? std::min(-spare / give, 1.0f) : 0;
    for (LayoutSlot& slot : slots) {
        if (FlexOf(slot, axis) > 0) continue;
        slot.size[axis] = slot.wanted[axis] - giveOf(slot) * squeeze;
        room -= slot.size[axis];
    }

    // Children held by their minimum or maximum go first, and the others share what they leave.
    const float evenShare = weights > 0 ? room / weights : 0;
    // evenShare stays fixed through both rounds, so each flexible child is sized in exactly one of
    // them. With a room of 300 and three weights of 1, a child with a minimum of 150 takes that
    // first, and the others get 75 each, not 100.
    for (const bool held : {true, false}) {
        for (LayoutSlot& slot : slots) {
            const float flex = FlexOf(slot, axis);
            if (flex <= 0 || held != (slot.rect->Bounded(axis, evenShare * flex) != evenShare * flex)) continue;
            slot.size[axis] = slot.rect->Bounded(axis, held ? evenShare * flex : room * flex / weights);
            room -= slot.size[axis];
            weights -= flex;
        }
    }
}

float Grid::CellLength(int axis, std::span<const LayoutSlot> cells) const {
    return cellSize[axis] > 0 ? cellSize[axis] : Longest(axis, cells);
}

float Grid::Measure(int axis, std::span<const LayoutSlot> slots) const {
    if (slots.empty()) return padding.Total()[axis];
    // One spacing comes off in advance because each column or row adds one behind itself: three
    // columns of 50, 10 apart, make 3 * 60 - 10 = 170.
    float length = padding.Total()[axis] - spacing[axis];
    if (axis == 0) return length + (CellLength(0, slots) + spacing.x) * Columns();
    for (size_t first = 0; first < slots.size(); first += Columns()) {
        length += CellLength(1, slots.subspan(first, std::min(Columns(), slots.size() - first))) + spacing.y;
    }
    return length;
}

void Grid::Arrange(int axis, float room, std::span<LayoutSlot> slots) {
    room -= padding.Total()[axis];
    float rowTop = padding.top;
    for (size_t first = 0; first < slots.size(); first += Columns()) {
        const std::span<LayoutSlot> row = slots.subspan(first, std::min(Columns(), slots.size() - first));
        if (axis == 1) {
            const float height = CellLength(1, row);
            for (LayoutSlot& cell : row) {
                cell.start.y = rowTop;
                cell.size.y = height;
            }
            rowTop += height + spacing.y;
            continue;
        }
        // The reverse of Measure: a room of 170 for three columns, 10 apart, gives 180 / 3 - 10 =
        // 50. A last row of two such cells leaves 180 - 120 = 60 for the alignment to split.
        const float width = cellSize.x > 0 ? cellSize.x : std::max((room + spacing.x) / Columns() - spacing.x, 0.0f);
        float left = padding.left + (room + spacing.x - (width + spacing.x) * row.size()) * LeadingShare(alignX);
        for (LayoutSlot& cell : row) {
            cell.start.x = left;
            cell.size.x = width;
            left += width + spacing.x;
        }
    }
}

}  // namespace engine
