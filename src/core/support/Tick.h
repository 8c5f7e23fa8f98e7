#pragma once

#include "platform/scene/Component.h"

namespace velmora {

// A slot that runs one routine at a time, on whichever component is given.
class Tick {
public:
    void Start(engine::Component* owner, engine::Routine func) {
        if (owner) owner->Restart(running, std::move(func));
    }
    void Stop() { running.Stop(); }

private:
    engine::RoutineHandle running;
};

}  // namespace velmora
