/*
 * Picks an event that has not ended yet, loads its boat and VIP models, and counts ordinary boats
 * until the event boat is due. Templates arrive through callbacks, so the getters return empty
 * ones until then.
 */
#include "guests/piers/Piers_Event.h"

#include "core/Data.h"
#include "core/assets/AssetLoader.h"
#include "liveops/events/EventService.h"
#include "liveops/events/Event_Controller.h"
#include "platform/host/Random.h"
#include "platform/storage/Assets.h"

namespace velmora {

void Piers_Event::Awake() {
    Event_Controller::onEventInit.Add(this, &Piers_Event::Event_Controller_onEventInit);
}

void Piers_Event::ResetAll() {
    boatSendCount = 0;
    objEventBoat = {};
    objsVIPVisitor.clear();
}

engine::Template Piers_Event::GetEventBoat() {
    // With a setting of 3, three ordinary boats go out before the event boat, which puts the count
    // back to 0.
    if (!objEventBoat || boatSendCount < Tuning().eventPiersAppearEveryXTimes) return {};
    boatSendCount = 0;
    return objEventBoat;
}

engine::Template Piers_Event::GetEventVisitor() const {
    return objsVIPVisitor.empty() ? engine::Template{} : engine::Random::Pick(objsVIPVisitor);
}

void Piers_Event::Event_Controller_onEventInit(const std::vector<ServerEventInfo>& serverEventInfos) {
    // The first event in the given order whose end lies ahead wins.
    const auto running = std::ranges::find_if(serverEventInfos, [](const ServerEventInfo& event) {
        return event.EndTime > EventService::Instance->GetNowServerTime();
    });
    if (running != serverEventInfos.end()) currentEventId = running->EventId;
    if (!currentEventId) return;

    // The server may announce an event whose models this version of the game does not have.
    const auto load = [this](const std::string& key, auto keep) {
        if (engine::Assets::Has(key)) AssetLoader::LoadTemplate(key, this, keep);
    };
    load(fmt::format("Event_Boat_{}", *currentEventId), [this](const engine::Template& boat) { objEventBoat = boat; });
    // Models are numbered from 1, and those absent from the game are passed over.
    for (int n = 1; n <= kVIPModelCount; ++n) {
        load(fmt::format("Visitor_Model_{}_Event_{}", n, *currentEventId),
             [this](const engine::Template& look) { objsVIPVisitor.push_back(look); });
    }
}

}  // namespace velmora
