#pragma once

#include "platform/scene/Component.h"

namespace velmora {

// One event achievement's card.
class Event_Achievements_Content : public engine::Component {
public:
    static inline engine::Event<> onClaimAble;
};

}  // namespace velmora
