#pragma once

#include <array>

#include "platform/scene/ResetOnShutdown.h"
#include "platform/ui/Rect.h"

namespace engine {
class Object;
class ScrollList;
class UiRect;
}  // namespace engine

namespace velmora {

// Scrolls a list so that one of its elements sits in the middle of the view, as the shop does when it opens at a
// section. The list's own rectangle is its view.
class UIExtensions {
public:
    // The four corners of the last rectangle measured, kept for the next call.
    static inline std::array<engine::Vec2, 4> corners{};
    static inline const engine::ResetOnShutdown reset{corners};

    // The box around `source` in the units of `target`; an empty box without a source. Measured through the two
    // objects' nearest common parent, so a window scaled to nothing on its way in still measures true.
    static engine::Rect TransformBoundsTo(const engine::UiRect* source, const engine::Object& target);

    // A distance along the axis (0 across, 1 up) as a share of the normalised scroll position. Content no longer than
    // the view cannot scroll, and gives 0 for any distance.
    static float NormalizeScrollDistance(const engine::ScrollList& scrollRect, int axis, float distance);

    // Moves the vertical position as far towards centring the target as the ends allow.
    static void ScrollToCeneter(engine::ScrollList& scrollRect, const engine::UiRect& target);
};

}  // namespace velmora
