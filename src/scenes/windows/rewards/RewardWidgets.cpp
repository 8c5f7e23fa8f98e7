/*
 * Holds the pieces that the reward windows share: the window with its chime, the prize line and
 * the button for skipping ads. AddRewardLine is AddPrize with the line hidden.
 */
#include "scenes/windows/rewards/RewardWidgets.h"

#include "scenes/sounds/Sounds.h"

namespace velmora {

Window AddRewardWindow(Screen& screen, std::string name, std::string_view title, Tone tone) {
    // It may open as the world spawns, when the prewarm would close it again.
    const Window window = screen.Window(std::move(name), {.title = title,
                                                          .tone = tone,
                                                          .layer = Layer::Free,
                                                          .hasCloseButton = false,
                                                          .forceToTap = true,
                                                          .prewarm = false});
    // The sound sits on the window's root and plays when that is enabled, so it needs no event to
    // set it off.
    AddSound(window.Root().Object(), Sound::Reward).playOnEnable = true;
    return window;
}

Widget AddPrize(const Widget& parent, std::string textName, engine::Sprite icon) {
    const Widget line = parent.Well("prize").AsRow(18).Pad({theme::kGap, 16});
    line.Icon(std::move(icon), 104);
    return line.Value(std::move(textName), TextStyle::Big);
}

RewardLine AddRewardLine(const Widget& parent, std::string textName, engine::Sprite icon) {
    const Widget text = AddPrize(parent, std::move(textName), std::move(icon));
    // The figure's parent is the well that also holds the icon, so hiding it hides both. The
    // result pairs that line with its figure, in this order.
    return {text.Parent().Hidden(), text};
}

Widget AddSkipAdsButton(const Widget& parent, std::string name) {
    return parent.Button(std::move(name), Tone::Orange, "txt_reward_skip_ads");
}

}  // namespace velmora
