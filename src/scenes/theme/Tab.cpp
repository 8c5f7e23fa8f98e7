/*
 * Builds a tab as one stretched button with two rows laid over each other, one per look; both
 * start visible, so the caller has to hide one.
 */
#include "scenes/theme/Tab.h"

namespace velmora {

TabWidgets AddTab(const Widget& bar, std::string name, Tone tone, engine::Sprite icon, std::string_view term) {
    const Widget tab = bar.Overlay(std::move(name)).Flex().Height(theme::kTapSize).AsButton();
    tab.AlignY(engine::Align::Stretch);

    const Widget selected = tab.Row("selected").Ground(theme::ButtonBox(tone)).Gap(14).Pad({24, 4, 24, 16});
    selected.Icon(icon, 64);
    selected.Caption("caption", term).FontSize(44);

    // Its even padding suits a flat well; the other look pads 16 below for the button's lip of 14.
    const Widget unselected = tab.Row("unselected").Ground(theme::WellBox()).Gap(14).Pad({24, 4});
    unselected.Icon(std::move(icon), 56);
    unselected.Text("caption", term, TextStyle::Heading).FontSize(42).Tint(theme::kSoftInk);
    return {tab, selected, unselected};
}

}  // namespace velmora
