#pragma once

#include "platform/scene/Component.h"

namespace velmora {

// The event pass window.
class Event_Panel : public engine::Component {
public:
    static inline bool isInEventTime = false;  // the event has begun, not merely been announced
    static inline const engine::ResetOnShutdown reset{isInEventTime};

    static inline engine::Event<float> onEventTimeLeftCount;
    static inline engine::Event<> onEventNotificationSeen;
};

}  // namespace velmora
