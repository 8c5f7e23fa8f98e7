/*
 * Applies the switch to the group, particles and canvases. isHide is stored before onHideAllUI is
 * raised, so listeners and components enabled later read the same state.
 */
#include "ui/panels/No_UI.h"

#include "devtools/cheats/DebugPanel.h"
#include "platform/ui/Canvas.h"

namespace velmora {

void No_UI::Awake() {
    Instance = this;
    isHide = false;
    DebugPanel::onHideAllUIChanged.Add(this, &No_UI::SetHidden);
}

void No_UI::SetHidden(bool hidden) {
    isHide = hidden;
    canvasGroup->alpha = hidden ? 0 : 1;
    canvasGroup->interactable = !hidden;
    for (const auto& particles : objsParticle) particles->SetActive(!hidden);
    for (const auto& each : canvas) each->SetEnabled(!hidden);
    onHideAllUI(hidden);
}

}  // namespace velmora
