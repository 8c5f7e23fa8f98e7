/*
 * Keeps close crosses visible and usable only for the window in front. Cover subscribes to a
 * window's turning on and off, AddCross ties a cross to its window, and Refresh compares each
 * cross's window with the front one.
 */
#include "scenes/theme/CloseOnTop.h"

#include <algorithm>

namespace velmora {
namespace {

// Some windows are shown by switching their root on directly, not through UI_Panel.
class RefreshWhenShown : public engine::Component {
public:
    engine::Ref<CloseOnTop> crosses;

private:
    void OnEnable() override { Refresh(); }
    void OnDisable() override { Refresh(); }
    void Refresh() const {
        if (crosses) crosses->Refresh();
    }
};

}  // namespace

void CloseOnTop::Cover(UI_Panel& window) {
    // Covering the same window twice would subscribe and add the component again.
    if (std::ranges::any_of(windows, [&](const auto& each) { return each.Get() == &window; })) return;
    windows.emplace_back(window);
    if (window.panel) window.panel->Add<RefreshWhenShown>().crosses = *this;
    window.OnTurnOn.Add(this, &CloseOnTop::Refresh);
    window.OnTurnOff.Add(this, &CloseOnTop::Refresh);
}

void CloseOnTop::AddCross(UI_Panel& window, engine::Object& cross) {
    crosses.push_back({window, cross.GetOrAdd<engine::Group>()});
}

void CloseOnTop::Refresh() {
    const UI_Panel* front = UI_Panel::InFront(windows);
    for (const auto& [window, group] : crosses) {
        if (!group) continue;
        const bool isInFront = window.Get() == front;
        // The cross is hidden through its group, so its object's own active state is left alone.
        group->alpha = isInFront ? 1.0f : 0.0f;
        group->interactable = group->blocksInput = isInFront;
    }
}

}  // namespace velmora
