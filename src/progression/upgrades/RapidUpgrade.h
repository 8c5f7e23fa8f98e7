#pragma once

#include "platform/scene/Component.h"

namespace engine {
class Button;
}

namespace velmora {

class UpgradeButton;

// Buys levels from the press and release of a card's button: one for a tap, and some every frame while it is held,
// more after a while, until one is refused. The card must have `isRapidTap` set, or a tap would buy twice.
class RapidUpgrade : public engine::Component {
public:
    engine::Wired<UpgradeButton> upgradeButton{this, "upgradeButton"};
    engine::Wired<engine::Button> btnUpgrade{this, "btnUpgrade"};  // clicked now and then during a hold, for its sound

    void OnPointerDown();
    void OnPointerUp();
    // Ends the press without the purchase that a tap makes.
    void Cancel();

private:
    void OnAppPause(bool) override { Cancel(); }
    void OnAppFocus(bool) override { Cancel(); }

    engine::Routine Hold();
    engine::Routine TriggerEffect();

    float timerBeforeStart = 0;
    bool isFaster = false;
    engine::RoutineHandle routine, triggerEffectRoutine;
};

}  // namespace velmora
