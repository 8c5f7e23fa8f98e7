#pragma once

#include "platform/scene/Component.h"

namespace velmora {

// Triggers the rating prompt a moment after a structure is built. Builds in quick succession trigger it once. The
// prompt comes over whatever is open then: an offer that the build brought stays beneath it, to be answered after.
class RateUsDelay : public engine::Component {
public:
    static inline engine::Event<> onShowRateUs;

    void RateUsWithDelay(float timer);

private:
    void Awake() override;
    engine::Routine RateUsDelayCoroutine(float timer);

    engine::RoutineHandle rateUsDelayCoroutine;
};

}  // namespace velmora
