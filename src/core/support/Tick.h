#pragma once

#include "platform/scene/Component.h"

namespace velmora {

// A slot that runs one routine at a time, on whichever component is given. The routine itself is held by the running
// handle, as a routine is not something that can be kept to start twice.
class Tick {
public:
    engine::Ref<engine::Component> owner;  // the component that the routine runs on

    void Start(engine::Component* component, engine::Routine func) {
        if (!component) return;
        Stop();
        owner = component;
        component->Restart(running, std::move(func));
    }
    // Leaves the owner as it was.
    void Stop() {
        if (owner) running.Stop();
    }

private:
    engine::RoutineHandle running;
};

}  // namespace velmora
