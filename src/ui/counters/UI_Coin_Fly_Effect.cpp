#include "ui/counters/UI_Coin_Fly_Effect.h"

#include "platform/host/Random.h"
#include "platform/render/Particles.h"
#include "platform/ui/Canvas.h"
#include "ui/counters/Currency_Lerp.h"
#include "ui/counters/UI_Coin_Fly_Target.h"

namespace velmora {
namespace {

using engine::Random;
using engine::Vec3;

constexpr float kArrivalPixels = 0.3f;

}  // namespace

void UI_Coin_Fly_Effect::Awake() {
    UI_Coin_Fly_Target::onUICoinFlyTargetActive.Add(
        this, [this](CurrencyType currencyType, engine::Object* point, UI_Coin_Fly_Target& target) {
            if (currencyType != currency) return;
            endPosNewTarget = point;
            lastUICoinFlyTarget = target;
        });
}

void UI_Coin_Fly_Effect::OnFireParticle(Vec3 pos, const SuperBigFloat& amount, CurrencyType currencyType, bool isDouble,
                                        int fixedParticleCount) {
    if (currencyType != currency) return;

    const int usualCount = isDouble ? particleCountDoubleReward : particleCount;
    PlayCoinFlyEffect({pos, ArrivalPoint(), amount, isDouble},
                      fixedParticleCount > 0 ? fixedParticleCount : usualCount);
}

void UI_Coin_Fly_Effect::TestFire() {
    PlayCoinFlyEffect({GetObject().Position(), endPos->Position(), {}}, particleCount);
}

void UI_Coin_Fly_Effect::PlayCoinFlyEffect(Burst flight, int count) {
    flight.from.z = flight.to.z;
    if (decorParticle) {
        decorParticle->GetObject().SetPosition(flight.from);
        decorParticle->Play();
    }

    const auto burst = std::make_shared<Burst>(flight);
    coinsInFlight += count;
    for (int i = 0; i < count; ++i) Run(Fly(burst));
    onPlay();
}

Vec3 UI_Coin_Fly_Effect::ArrivalPoint() {
    if (!endPosNewTarget) return endPos->Position();
    if (lastUICoinFlyTarget->currencyLerp) lastUICoinFlyTarget->currencyLerp->SetUICoinFlyEffect(*this);
    return endPosNewTarget->Position();
}

engine::Object& UI_Coin_Fly_Effect::TakeCoin() {
    if (objectPool.empty()) return engine::Instantiate(coinTemplate, GetObject());
    engine::Object& coin = *objectPool.back();
    objectPool.pop_back();
    coin.SetActive(true);
    return coin;
}

engine::Routine UI_Coin_Fly_Effect::Fly(std::shared_ptr<Burst> burst) {
    engine::Object& coin = TakeCoin();
    const float reach = burstPower * engine::Canvas::ScreenScale();
    const float scatterX = Random::Range(-reach, reach);
    const Vec3 scatterPoint = burst->from + Vec3(scatterX, Random::Range(-reach, reach / 2), 0);
    const auto scatterSpeed = static_cast<float>(Random::Range(1, 4));
    float burstLeft = burstTimer + Random::Range(lerpTimerUncertainty.x, lerpTimerUncertainty.y);
    float homing = 0;

    for (Vec3 at = burst->from; glm::distance(at, burst->to) > kArrivalPixels;) {
        const float dt = engine::Time::Delta();
        if (burstLeft > 0) {
            burstLeft -= dt;
            at = engine::Lerp(at, scatterPoint, scatterSpeed * dt);
        }
        if (burstLeft <= timerOverLapTime) {
            homing += dt / lerpCurveTimer;
            at = engine::Lerp(at, burst->to, lerpCurve(homing / lerpCurveTimer));
        }
        coin.SetPosition(at);
        co_await engine::NextFrame();
    }
    ParticleArrivedCallback(coin, *burst);
}

void UI_Coin_Fly_Effect::ParticleArrivedCallback(engine::Object& coin, Burst& burst) {
    coin.SetActive(false);
    objectPool.emplace_back(coin);
    if (!std::exchange(burst.hasArrived, true)) onFirstUICoinFlyEffectArrived(burst.amount, burst.isDouble);
    if (--coinsInFlight == 0) onLastUICoinFlyEffectArrived(burst.amount, burst.isDouble);
}

}  // namespace velmora
