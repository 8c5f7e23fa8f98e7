/*
 * Carries the event list from the service to the rest of the game. The end of the tutorial leads
 * to Init, then to a forced request, and its callback filters the list, stores it and raises
 * onEventInit. RunningEvent later picks from the stored list by the server's clock, so an event
 * can end without another fetch.
 */
#include "liveops/events/Event_Controller.h"

#include "core/Data.h"
#include "liveops/events/EventService.h"
#include "platform/host/Device.h"
#include "platform/text/Numbers.h"
#include "progression/tutorial/TutorialManager.h"

namespace velmora {
namespace {

// "1.0.5" and "1_0_5" are 105, so versions are in release order only while they keep one layout of digits.
std::optional<int> VersionNumber(std::string version) {
    std::erase_if(version, [](char c) { return c == '.' || c == '_'; });
    return engine::ParseInt(version);
}

// When either version cannot be read as a number the event is kept.
bool NeedsNewerApp(const ServerEventInfo& event) {
    const auto app = VersionNumber(engine::Device::version);
    const auto needed = VersionNumber(event.AvailVersion);
    return app && needed && *app < *needed;
}

}  // namespace

void Event_Controller::Awake() {
    Instance = this;
    TutorialManager::onTuturialDone.Add(this, &Event_Controller::Init);
}

void Event_Controller::Init() {
    // The service calls back with the result, and the flag is set there before the list is
    // requested.
    isInit = false;
    eventService->Init(gameCode, [this](bool isReady) {
        isInit = isReady;
        RefreshEventInfo();
    });
}

void Event_Controller::RefreshEventInfo() {
    // Offline there is no announcement at all, and serverEventInfo stays unset.
    if (!engine::Device::IsOnline()) return;
    eventService->GetActiveEventInfo([this](const auto* received) { GetActiveEventInfoCallback(received); }, true);
}

void Event_Controller::GetActiveEventInfoCallback(const std::vector<ServerEventInfo>* received) {
    // A copy, because the filter below must not remove events from the service's own list.
    serverEventInfo = received ? *received : std::vector<ServerEventInfo>();
    std::erase_if(*serverEventInfo, NeedsNewerApp);
    onEventInit(*serverEventInfo);
}

std::optional<ServerEventInfo> Event_Controller::RunningEvent() const {
    if (!serverEventInfo) return {};
    for (const ServerEventInfo& event : *serverEventInfo) {
        if (event.IsRunning(eventService->GetNowServerTime())) return event;
    }
    return {};
}

// Needs Awake to have set Instance.
void Event_Controller::Choose(std::optional<ServerEventInfo>& currentEvent) {
    if (auto running = Instance->RunningEvent()) currentEvent = std::move(running);
}

bool Event_Controller::IsEventSystemOn() {
    return isInit && !Tuning().isNotUseEventSystem;
}

}  // namespace velmora
