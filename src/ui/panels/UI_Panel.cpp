/*
 * Switches a window's visual root and keeps the shared list of open windows in step with it.
 * ShowHide is the one path for opening and closing: it changes the root, then the list, then
 * raises the window's own event and last the static one, so listeners find the list already
 * updated.
 */
#include "ui/panels/UI_Panel.h"

#include "platform/scene/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Survey.h"

namespace velmora {

void UI_Panel::Awake() {
    if (ShowOnAwake) panel->SetActive(true);
    // These flags switch the root directly, without events or a list entry. With both set, the
    // window ends hidden.
    if (HideOnAwake) panel->SetActive(false);

    for (const auto& button : closeButtons) {
        if (button) {
            button->onClick.Add(this, &UI_Panel::Hide);
        } else {
            engine::Log::Warning("{} had close button null.", GetObject().name);
        }
    }
}

void UI_Panel::OnDestroy() {
    std::erase(allActivePanels, this);
}

void UI_Panel::ShowHide(bool show) {
    if (panel) {
        panel->SetActive(show);
    } else {
        engine::Log::Error("Panel canvas missing!");
    }

    if (show) {
        // A window shown again while open keeps its old place, so HideLast does not take it for
        // the newest.
        if (std::ranges::find(allActivePanels, this) == allActivePanels.end()) allActivePanels.emplace_back(this);
        OnTurnOn();
    } else {
        std::erase(allActivePanels, this);
        OnTurnOff();
    }

    if (panel) onTurnOnStatic(*this, show);
}

void UI_Panel::HideAll() {
    // Walks a copy, because Hide erases from the list itself.
    for (const auto& open : std::vector(allActivePanels)) {
        if (open) open->Hide();
    }
}

void UI_Panel::HideLast() {
    if (!allActivePanels.empty()) allActivePanels.back()->Hide();
}

bool UI_Panel::IsNoPanelOpen() {
    return std::ranges::all_of(allActivePanels, [](const auto& open) { return open->ExcludeFromListCount; });
}

UI_Panel* UI_Panel::InFront(const std::vector<engine::Ref<UI_Panel>>& among) {
    UI_Panel* front = nullptr;
    engine::DrawPlace frontAt;
    for (const auto& window : among) {
        if (!window || !window->panel || !window->panel->IsActive()) continue;
        engine::DrawPlace at = engine::DrawPlaceOf(*window->panel);
        // At equal places the later window in the list wins.
        if (front && at < frontAt) continue;
        front = window.Get();
        frontAt = std::move(at);
    }
    return front;
}

}  // namespace velmora
