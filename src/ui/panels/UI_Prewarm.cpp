/*
 * Shows the listed windows transparently, waits for the end of the frame, then hides them and
 * announces completion. The flag isPrewarming goes up before the first Show and comes down after
 * the last Hide, so listeners to the panel events can tell these openings from real ones.
 */
#include "ui/panels/UI_Prewarm.h"

#include "core/startup/GameController.h"
#include "platform/scene/Log.h"
#include "platform/ui/Canvas.h"
#include "ui/panels/UI_Panel.h"
#include "ui/widgets/Children.h"

namespace velmora {
namespace {

void SetOpacity(const std::vector<engine::Ref<UI_Panel>>& panels, float alpha) {
    for (const auto& panel : panels) {
        if (!panel) continue;
        // A panel without a group gets one here and keeps it afterwards.
        auto* group = panel->GetObject().Get<engine::Group>();
        (group ? *group : panel->GetObject().Add<engine::Group>()).alpha = alpha;
    }
}

}  // namespace

void UI_Prewarm::Awake() {
    GameController::onWorldSpawned.Add(this, [this] { Restart(prewarmCoroutine, Prewarm()); });
}

engine::Routine UI_Prewarm::Prewarm() {
    if (!objScreenBlock) engine::Log::Info("objScreenBlock is null.");
    SetAllActive({objScreenBlock}, true);
    isPrewarming = true;
    // Laid out but not painted: the pictures of every window at once would overflow the atlas.
    SetOpacity(uI_Panels, 0);
    for (size_t i = 0; i < uI_Panels.size(); ++i) {
        uI_Panels[i] ? uI_Panels[i]->Show() : engine::Log::Info("panel index: {} is null.", i);
    }

    co_await engine::EndOfFrame();

    for (const auto& uiPanel : uI_Panels) {
        if (uiPanel) uiPanel->Hide();
    }
    SetOpacity(uI_Panels, 1);
    // Cleared before onPrewarmCompleted, so a window opened by one of its listeners counts as a
    // real opening.
    isPrewarming = false;
    SetAllActive({objScreenBlock}, false);
    onPrewarmCompleted();
}

}  // namespace velmora
