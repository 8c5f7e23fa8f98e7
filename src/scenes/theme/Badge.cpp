/*
 * Builds a pulsing red dot with a count inside an untouchable holder, and hands both to a
 * SmallNotification.
 */
#include "scenes/theme/Badge.h"

#include "ui/hud/SmallNotification.h"

namespace velmora {

SmallNotification& AddBadge(const Widget& widget, std::string name) {
    const Widget holder = widget.Child(std::move(name)).Anchor(engine::anchor::kTopRight, {-14, -10}).Untouchable();
    const Widget dot = holder.Chip("dot", Tone::Red).Pad({12, 0}).MinSize(56, 56).Pulse().Hidden();

    // The component sits on the holder, so hiding the dot does not switch it off too.
    auto& badge = holder.Add<SmallNotification>();
    badge.ignoreInTutorial = true;
    badge.objToSetActive = dot;
    badge.notificationCountText = dot.Caption("count", {}, TextStyle::Tag).FontSize(38);
    return badge;
}

}  // namespace velmora
