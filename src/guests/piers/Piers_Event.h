#pragma once

#include <optional>
#include <vector>

#include "platform/scene/Component.h"

namespace velmora {

struct ServerEventInfo;

// A pier's live-event add-on: it loads the running event's boat and VIP looks, and says when the event boat is due.
class Piers_Event : public engine::Component {
public:
    static constexpr int kVIPModelCount = 5;

    // Empty until enough ordinary boats have been sent; handing it out starts the count again.
    engine::Template GetEventBoat();
    // A random VIP look; empty when none has loaded.
    engine::Template GetEventVisitor() const;
    void BoatSent() { ++boatSendCount; }
    void ResetAll();

private:
    void Awake() override;
    void Event_Controller_onEventInit(const std::vector<ServerEventInfo>& serverEventInfos);

    int boatSendCount = 0;
    std::optional<int> currentEventId;
    engine::Template objEventBoat;
    std::vector<engine::Template> objsVIPVisitor;
};

}  // namespace velmora
