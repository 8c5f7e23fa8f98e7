#pragma once

#include <span>

#include "platform/ui/UiRect.h"

namespace engine {

// One child as its parent's layout sees it. Axis 0 runs right from the parent's left side, axis 1 down from its top.
struct LayoutSlot {
    UiRect* rect = nullptr;
    Vec2 wanted{0, 0};  // its own size, or its content's
    Vec2 start{0, 0};
    Vec2 size{0, 0};
};

// Arranges the active children of its object; one to an object. Widths are settled before heights are measured, so
// that wrapped text can ask for the lines it needs. While disabled, it leaves its children where they are.
class Layout : public Component {
public:
    virtual float Measure(int axis, std::span<const LayoutSlot> slots) const = 0;
    virtual void Arrange(int axis, float room, std::span<LayoutSlot> slots) = 0;
};

// A row, a column, or children laid over each other. Children with `flex` share what the others leave; in a row that
// is too narrow, those that fit their content give way.
class Stack : public Layout {
public:
    enum class Direction { Row, Column, Overlay };

    explicit Stack(Direction direction = Direction::Column, float spacing = 0, Edges padding = {})
        : direction(direction), spacing(spacing), padding(padding) {}

    Direction direction;
    float spacing;
    Edges padding;
    // Stretch widens the children that have no size of their own; along the stack it gives them equal shares.
    Align alignX = Align::Center;
    Align alignY = Align::Center;

    float Measure(int axis, std::span<const LayoutSlot> slots) const override;
    void Arrange(int axis, float room, std::span<LayoutSlot> slots) override;

private:
    bool RunsAlong(int axis) const { return direction == (axis == 0 ? Direction::Row : Direction::Column); }
    Align AlignOn(int axis) const { return axis == 0 ? alignX : alignY; }
    float FlexOf(const LayoutSlot& slot, int axis) const;
    float Gaps(size_t count) const { return count > 1 ? spacing * static_cast<float>(count - 1) : 0; }
    void ShareRoom(int axis, float room, std::span<LayoutSlot> slots) const;
};

// Cells in rows of `columns`, filled from the top left.
class Grid : public Layout {
public:
    explicit Grid(int columns = 2, Vec2 spacing = {0, 0}) : columns(columns), spacing(spacing) {}

    int columns;
    Vec2 spacing;
    Vec2 cellSize{0, 0};  // a width of 0 shares the grid's width; a height of 0 fits each row's tallest child
    Edges padding;
    Align alignX = Align::Center;  // of a row that does not fill the grid

    float Measure(int axis, std::span<const LayoutSlot> slots) const override;
    void Arrange(int axis, float room, std::span<LayoutSlot> slots) override;

private:
    size_t Columns() const { return static_cast<size_t>(std::max(columns, 1)); }
    float CellLength(int axis, std::span<const LayoutSlot> cells) const;
};

}  // namespace engine
