#include "ui/panels/UI_Prewarm.h"

#include "core/startup/GameController.h"
#include "ui/panels/UI_Panel.h"

namespace velmora {

void UI_Prewarm::Awake() {
    GameController::onWorldSpawned.Add(this, [this] { Restart(prewarmCoroutine, Prewarm()); });
}

engine::Routine UI_Prewarm::Prewarm() {
    objScreenBlock->SetActive(true);
    isPrewarming = true;
    for (const auto& uiPanel : uI_Panels) uiPanel->Show();

    co_await engine::EndOfFrame();

    for (const auto& uiPanel : uI_Panels) uiPanel->Hide();
    isPrewarming = false;
    objScreenBlock->SetActive(false);
    onPrewarmCompleted();
}

}  // namespace velmora
