#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace velmora {

// Steps that the scene wires up and an animation sets off.
class SceneEventTrigger : public engine::Component {
public:
    engine::Event<> events;

    void TriggerMe() const { events(); }
};

}  // namespace velmora
