#pragma once

#include <vector>

#include "platform/ui/Layout.h"

namespace engine {

// Lays out one tree: for widths and then for heights, what everything wants from the leaves up, and what it gets from
// the root down. Layout's inputs are plain fields, so nothing is tracked: the pass is kept cheap instead, by leaving
// out whatever is inactive or under a disabled canvas and by working on flat lists.
class LayoutPass {
public:
    // `included` and its ancestors take part even while they are hidden.
    static void Run(UiRect& root, const Object* included = nullptr);

private:
    // Children lie side by side in the lists, after their parent; those that it arranges come first.
    struct Node {
        const UiParts* parts;
        size_t firstChild = 0;
        size_t firstAnchored = 0;
        size_t endOfChildren = 0;
        bool isAnchored = false;
    };

    bool IsOnPathToIncluded(const Object& object) const { return included && included->IsWithin(object); }
    void Append(UiRect& rect, bool isAnchored);
    void ListChildren(size_t index);
    void FindChildren(const Object& parent, const UiParts* arranger);
    std::span<LayoutSlot> Arranged(const Node& node);
    void Measure(size_t index, int axis);
    void Arrange(size_t index, int axis);
    void Commit(size_t index);
    static void Move(UiRect& rect, Vec2 position);

    const Object* included = nullptr;
    std::vector<Node> nodes;
    std::vector<LayoutSlot> slots;
    std::vector<UiRect*> anchored;
};

}  // namespace engine
