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

    engine::Ref<UI_Panel> uiPanel;
    engine::Ref<engine::Label> txtEventPeriod;
    std::vector<engine::Ref<engine::Button>> btnToTap;
    engine::Ref<engine::Object> objsNotInEventTime, objsInEventTime;

private:
    void Awake() override;
    void UI_MainMenu_onEventBtnTap();
    void Show();
    void RefreshEventInfo(bool isInEventTime);
    void OnPlayTap();

    std::optional<ServerEventInfo> currentEvent;
};

}  // namespace velmora
