#pragma once

#include "platform/scene/Component.h"

namespace velmora {

class UI_Switch;

// Triggers the rating prompt a moment after a structure is built. Builds in quick succession trigger it once,
// and it waits its turn behind a pop-up, such as the offer that a build brings.
class RateUsDelay : public engine::Component {
public:
    static inline engine::Event<> onShowRateUs;

    engine::Wired<UI_Switch> uiSwitch{this, "uiSwitch"};

    void RateUsWithDelay(float timer);

private:
    void Awake() override;
    bool IsPopUpOpen() const;
    engine::Routine RateUsDelayCoroutine(float timer);

    engine::RoutineHandle rateUsDelayCoroutine;
};

}  // namespace velmora
