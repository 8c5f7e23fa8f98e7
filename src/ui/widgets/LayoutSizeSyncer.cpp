/*
 * Adds up a column's height from its active children, after a forced layout so that their sizes
 * are current.
 */
#include "ui/widgets/LayoutSizeSyncer.h"

#include <fmt/format.h>

#include "core/support/LogManager.h"
#include "platform/ui/Layout.h"

namespace velmora {

using namespace engine;

void LayoutSizeSyncer::Refresh() {
    if (!layout || layout->direction != Stack::Direction::Column) return;
    LayoutNow(layout->GetObject());

    float height = layout->padding.Total().y;
    float gap = 0;
    for (const auto& child : layout->GetObject().Children()) {
        const auto* rect = child->Get<UiRect>();
        // The exchange yields 0 for the first child counted and the spacing from then on: padding
        // 20, two children of 50 and spacing 5 give 20 + 50 + 5 + 50 = 125.
        if (rect && child->IsActiveSelf()) height += std::exchange(gap, layout->spacing) + rect->Size().y;
    }
    GetObject().Get<UiRect>()->size.y = height;
    LogManager().Log(fmt::format("Refresh height: {}", height));
}

}  // namespace velmora
