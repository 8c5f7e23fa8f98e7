#pragma once

#include "liveops/events/ServerEventInfo.h"
#include "platform/scene/Component.h"

namespace velmora {

class EventService;

// Fetches the event list once, when the tutorial is done and the device is online, drops the events that need a newer
// app, and announces the rest. Everything about events starts from that announcement.
class Event_Controller : public engine::Component {
public:
    static inline engine::Ref<Event_Controller> Instance;
    static inline bool isInit = false;
    // The list is empty when the fetch failed.
    static inline engine::Event<const std::vector<ServerEventInfo>&> onEventInit;

    engine::Wired<EventService> eventService{this, "eventService"};
    std::string gameCode = "zqt";
    std::optional<std::vector<ServerEventInfo>> serverEventInfo;  // nothing until the announcement

    // The first announced event that has not ended.
    std::optional<ServerEventInfo> RunningEvent() const;
    // Points a window's current event at that one; with none running the window keeps what it had.
    static void Choose(std::optional<ServerEventInfo>& currentEvent);
    // Whether the event windows answer the HUD's button at all.
    static bool IsEventSystemOn();

private:
    static inline const engine::ResetOnShutdown reset{isInit};

    void Awake() override;
    void Init();
    void RefreshEventInfo();
    void GetActiveEventInfoCallback(const std::vector<ServerEventInfo>* received);
};

}  // namespace velmora
