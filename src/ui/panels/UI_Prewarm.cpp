#include "ui/panels/UI_Prewarm.h"

#include "core/startup/GameController.h"
#include "platform/scene/Log.h"
#include "ui/panels/UI_Panel.h"
#include "ui/widgets/Children.h"

namespace velmora {

void UI_Prewarm::Awake() {
    GameController::onWorldSpawned.Add(this, [this] { Restart(prewarmCoroutine, Prewarm()); });
}

engine::Routine UI_Prewarm::Prewarm() {
    if (!objScreenBlock) engine::Log::Info("objScreenBlock is null.");
    SetAllActive({objScreenBlock}, true);
    isPrewarming = true;
    for (size_t i = 0; i < uI_Panels.size(); ++i) {
        uI_Panels[i] ? uI_Panels[i]->Show() : engine::Log::Info("panel index: {} is null.", i);
    }

    co_await engine::EndOfFrame();

    for (const auto& uiPanel : uI_Panels) {
        if (uiPanel) uiPanel->Hide();
    }
    isPrewarming = false;
    SetAllActive({objScreenBlock}, false);
    onPrewarmCompleted();
}

}  // namespace velmora
