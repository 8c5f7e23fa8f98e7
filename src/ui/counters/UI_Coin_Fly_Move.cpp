/*
 * Flies one coin in two blended phases, a scatter to a random point and a homing to the counter,
 * then hides it and calls back. PlayCoinFlyEffect overwrites the state left from an earlier flight
 * and restarts the routine, so a pooled coin can be used again.
 */
#include "ui/counters/UI_Coin_Fly_Move.h"

#include <algorithm>

#include "platform/host/Random.h"

namespace velmora {
namespace {

using engine::Random;
using engine::Vec3;

// Steps that cover a share of the remaining way may never land exactly, so this close counts as
// arrived.
constexpr float kArrivalPixels = 0.3f;

}  // namespace

void UI_Coin_Fly_Move::PlayCoinFlyEffect(Vec3 end, const engine::Curve& curve, float homingTime, float power,
                                         float scatterTime, CoinArriveCallback arrived, engine::Vec2 uncertainty,
                                         float overlap, int burst, const SuperBigFloat& worth) {
    endPos = end;
    lerpCurve = curve;
    lerpTimer = homingTime;
    burstPower = power;
    burstTimer = scatterTime + Random::Range(uncertainty.x, uncertainty.y);
    coinArriveCallback = std::move(arrived);
    overlapTime = overlap;
    fireCount = burst;
    amount = worth;
    currentLerpTimer = 0;
    GetObject().SetActive(true);
    Restart(flyRoutine, Fly());
}

engine::Routine UI_Coin_Fly_Move::Fly() {
    engine::Object& coin = GetObject();
    // The coin keeps its own depth, or a counter at another depth would add to the distance left.
    const Vec3 home(endPos.x, endPos.y, coin.Position().z);
    // Wider than high, and more downwards than upwards.
    const Vec3 scatterPoint =
        coin.Position() + Vec3(Random::Range(-burstPower, burstPower), Random::Range(-burstPower, burstPower / 2), 0);
    const auto scatterSpeed = static_cast<float>(Random::Range(1, 4));

    for (Vec3 at = coin.Position(); glm::distance(at, home) > kArrivalPixels;) {
        const float dt = engine::Time::Delta();
        if (burstTimer > 0) {
            burstTimer -= dt;
            at = engine::Lerp(at, scatterPoint, std::clamp(scatterSpeed * dt, 0.0f, 1.0f));
        }
        // With an overlap of 1, a burstTimer of 3 scatters alone for about 2 s, then both pulls
        // act until it runs out. A burstTimer of 1 homes from the first frame.
        if (burstTimer <= overlapTime) {
            currentLerpTimer += dt / lerpTimer;
            at = engine::Lerp(at, home, std::clamp(lerpCurve(currentLerpTimer / lerpTimer), 0.0f, 1.0f));
        }
        coin.SetPosition(at);
        co_await engine::NextFrame();
    }
    // Hidden before the callback, so that a coin relaunched from there would not be switched off
    // again.
    coin.SetActive(false);
    if (coinArriveCallback) coinArriveCallback(*this);
}

}  // namespace velmora
