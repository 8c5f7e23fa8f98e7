#pragma once

#include "liveops/events/ServerEventInfo.h"
#include "platform/scene/Component.h"

namespace velmora {

// Fetches the event list once the tutorial is done, and announces it.
class Event_Controller : public engine::Component {
public:
    static inline engine::Event<const std::vector<ServerEventInfo>&> onEventInit;
};

}  // namespace velmora
