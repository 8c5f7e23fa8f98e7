#pragma once

#include "liveops/events/ServerEventInfo.h"
#include "platform/scene/Component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace velmora {

class UI_Panel;

// Tells the player an event's dates: as "coming soon" before it begins, and with a way into the pass once it is live.
class Event_News_Panel : public engine::Component {
public:
    // The live form was closed with a play button.
    static inline engine::Event<> onEventNewsPanelClose;

    engine::Wired<UI_Panel> uiPanel{this, "uiPanel"};
    engine::Wired<engine::Label> txtEventPeriod{this, "txtEventPeriod"};
    std::vector<engine::Ref<engine::Button>> btnToTap;
    engine::Wired<engine::Object> objsNotInEventTime{this, "objsNotInEventTime"},
        objsInEventTime{this, "objsInEventTime"};

private:
    void Awake() override;
    void UI_MainMenu_onEventBtnTap();
    void Show();
    void RefreshEventInfo(bool isInEventTime);
    void OnPlayTap();

    std::optional<ServerEventInfo> currentEvent;
};

}  // namespace velmora
