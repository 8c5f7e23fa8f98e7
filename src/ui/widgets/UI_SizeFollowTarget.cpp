/*
 * Fits one rectangle over another, size first, because the position depends on the size through
 * the pivot.
 */
#include "ui/widgets/UI_SizeFollowTarget.h"

#include "platform/ui/UiRect.h"

namespace velmora {

using namespace engine;

void UI_SizeFollowTarget::UpdateRT() {
    if (!target) return;
    UiRect& own = *GetObject().Get<UiRect>();
    own.anchorMax = own.anchorMin;
    LayoutNow(GetObject());

    const Rect area = target->LocalRect();
    const Rect inset{area.min + Vec2(paddingLeft, paddingBottom), area.max - Vec2(paddingRight, paddingTop)};
    own.size = inset.Size();
    // Across, an area from 0 to 100 with paddings of 10 and 20 leaves 10 to 80; with a pivot of
    // 0.5 the position is 10 + 0.5 * 70 = 45.
    GetObject().SetPosition(target->GetObject().ToWorld({inset.min + own.pivot * own.size, 0}));
}

}  // namespace velmora
