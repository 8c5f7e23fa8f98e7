#pragma once

#include "platform/scene/Component.h"

namespace engine {
class Canvas;
}

namespace velmora {

class UI_Panel;

// Keeps the windows in three layers, where opening one closes the others of its layer and of the layers above,
// and gives the back key its meaning: close the window in front, which is as a rule the last one opened, else the
// topmost, else offer to leave the game.
class UI_Switch : public engine::Component {
public:
    using Panels = std::vector<engine::Ref<UI_Panel>>;

    static inline engine::Event<bool> onUI_SwitchPanelSwitched;
    static inline engine::Event<> onBackTap;

    // Cleared only by the back key.
    static inline engine::Ref<UI_Panel> lastestShowUIPanel;
    static inline bool isAllUIPanelOff = false;

    engine::Ref<UI_Panel> exitGame;
    Panels uiPanelsLayer1;
    Panels uiPanelsLayer2;
    Panels uiPanelsLayer3;
    // These must be answered by a tap: the back key leaves them alone, and the HUD is deaf while one is open.
    Panels uiPanelsForceToTap;
    Panels uiPanelNotFireEvent;
    std::vector<engine::Ref<engine::Canvas>> uiMainMenuRaycasters;
    std::vector<engine::Ref<engine::Object>> objsCannotExitGamePanel;

    bool IsForceToTapPanel(const UI_Panel& uiPanel) const;
    void CheckAllUIPanelOff();

private:
    static inline const engine::ResetOnShutdown reset{isAllUIPanelOff};

    void Awake() override;
    void Update() override;

    void OnUI_PanelTurnOnStatic(UI_Panel& uiPanel, bool isShow);
    void CloseRivalsOf(const UI_Panel& opened);
    void GoBack();
    bool AnswerTheWindowInFront();
    bool CloseLatest();
    bool CloseTopmost();
    std::array<const Panels*, 3> LayersFromTop() const { return {&uiPanelsLayer3, &uiPanelsLayer2, &uiPanelsLayer1}; }
};

}  // namespace velmora
