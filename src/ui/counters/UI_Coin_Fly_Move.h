#pragma once

#include <functional>

#include "core/numbers/SuperBigFloat.h"
#include "platform/motion/Curve.h"
#include "platform/scene/Component.h"

namespace velmora {

// One coin of a burst. It scatters from the point where the reward was paid, starts homing in on its counter a
// little before the scatter ends, and reports its arrival once, after it has hidden itself.
class UI_Coin_Fly_Move : public engine::Component {
public:
    using CoinArriveCallback = std::function<void(UI_Coin_Fly_Move&)>;

    engine::Vec3 endPos{0};
    engine::Curve lerpCurve;  // the share of the way home covered in a frame
    float burstPower = 0;
    float burstTimer = 0;
    float lerpTimer = 0;
    float currentLerpTimer = 0;
    float overlapTime = 0;  // homing starts this long before the scatter ends
    int fireCount = 0;      // the burst it belongs to
    SuperBigFloat amount;   // the burst's amount

    void PlayCoinFlyEffect(engine::Vec3 endPos, const engine::Curve& lerpCurve, float lerpTimer, float burstPower,
                           float burstTimer, CoinArriveCallback coinArriveCallback, engine::Vec2 lerpTimerUncertainty,
                           float timerOverLapTime, int fireCount, const SuperBigFloat& amount);

private:
    engine::Routine Fly();

    CoinArriveCallback coinArriveCallback;
    engine::RoutineHandle flyRoutine;
};

}  // namespace velmora
