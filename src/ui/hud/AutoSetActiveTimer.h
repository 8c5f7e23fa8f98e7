#pragma once

#include "platform/scene/Component.h"

namespace velmora {

// Switches its own object after a delay: lets a pop-up hide itself. A new start replaces the one that is running.
class AutoSetActiveTimer : public engine::Component {
public:
    void StartSetActiveTimer(float timer, bool activeState) { Restart(countdown, SwitchAfter(timer, activeState)); }

private:
    engine::Routine SwitchAfter(float timer, bool activeState) {
        if (timer > 0) co_await engine::Seconds(timer);
        GetObject().SetActive(activeState);
    }

    engine::RoutineHandle countdown;
};

}  // namespace velmora
