#pragma once

#include "liveops/events/ServerEventInfo.h"
#include "platform/scene/Component.h"

namespace engine {
class Button;
}

namespace velmora {

class UI_Panel;

// Explains the event pass: the first time the player meets an event, and again from the pass's info button.
// Closing it leads into the pass.
class Event_Tutorial_Panel : public engine::Component {
public:
    // True when it was opened on the way into the event, not from the info button.
    static inline engine::Event<bool> onEventTutorialClose;

    Event_Tutorial_Panel();

    engine::Wired<UI_Panel> uiPanel{this, "uiPanel"};
    std::vector<engine::Ref<engine::Button>> btnToTap;

private:
    void Awake() override;
    void Event_Controller_onEventInit();
    void UI_MainMenu_onEventBtnTap();
    void ShowOnTheWayIn();
    void Show();
    void OnPlayTap();

    std::optional<ServerEventInfo> currentEvent;
    bool isFromStartGame = false;
};

}  // namespace velmora
