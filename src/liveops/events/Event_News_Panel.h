#pragma once

#include "platform/scene/Component.h"

namespace velmora {

// Announces an event at the start of the game.
class Event_News_Panel : public engine::Component {
public:
    static inline engine::Event<> onEventNewsPanelClose;
};

}  // namespace velmora
