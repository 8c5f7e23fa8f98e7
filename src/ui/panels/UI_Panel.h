#pragma once

#include "platform/scene/Component.h"

namespace engine {
class Button;
}

namespace velmora {

// Opens and closes one window. It sits on an object that stays active, above the visual root that it switches.
// There is no test of the current state: showing an open window, or hiding a closed one, raises the events again.
class UI_Panel : public engine::Component {
public:
    // The open windows, oldest first.
    static inline std::vector<engine::Ref<UI_Panel>> allActivePanels;
    // Raised after the window's own event, so its listeners have run by the time its rivals are closed.
    static inline engine::Event<UI_Panel&, bool> onTurnOnStatic;

    engine::Event<> OnTurnOn;
    engine::Event<> OnTurnOff;

    bool ShowOnAwake = false;
    bool HideOnAwake = false;
    bool ExcludeFromListCount = false;
    engine::Wired<engine::Object> panel{this, "panel"};
    std::vector<engine::Ref<engine::Button>> closeButtons;

    void Show() { ShowHide(true); }
    void Hide() { ShowHide(false); }
    void ShowHide(bool show);

    // Whether the visual root is switched on.
    bool IsShown() const { return panel && panel->IsActiveSelf(); }

    static void HideAll();
    static void HideLast();
    static bool IsNoPanelOpen();
    // Of these windows, the one shown that is drawn over the others, whichever opened last; nothing when none shows.
    static UI_Panel* InFront(const std::vector<engine::Ref<UI_Panel>>& among = allActivePanels);

private:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace velmora
