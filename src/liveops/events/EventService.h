#pragma once

#include "platform/scene/Component.h"

namespace velmora {

// The client of the event service, and the keeper of the server's clock.
class EventService : public engine::Component {
public:
    static inline engine::Ref<EventService> Instance;

    std::int64_t GetNowServerTime() const { return 0; }
};

}  // namespace velmora
