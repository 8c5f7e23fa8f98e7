#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace velmora {

// Speeds up rides, piers and guests while the save holds boost time. Grants add up in time; the multipliers are those
// of the latest one. The count-down stands still in the skin picker and while the game is closed.
class Booster : public engine::Component {
public:
    // Multiplier, on or off, seconds granted. The end of a boost still carries its multiplier.
    using BoostEvent = engine::Event<float, bool, float>;
    static inline BoostEvent onBoostStructureEvent, onBoostPierEvent, onBoostVisitorEvent;
    static inline engine::Event<float> onTimerCountDown;

    engine::Event<> onBoost, onFinishBoost;

    void Boost(float boostTimer, bool isNoAdditionalTimer);

private:
    void Awake() override;
    void Grant(float seconds, float staffMultiplier);
    void OnEventShopBooster(const std::string& uid);
    void OnStartGameBoost();
    void OnAppUnpause();
    void Announce(bool isOn, float boostTimer) const;
    engine::Routine CountDown();

    engine::RoutineHandle boostRoutine;
};

}  // namespace velmora
