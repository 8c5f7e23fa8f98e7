/*
 * Launches bursts of pooled coins towards a counter and tells listeners when the first coin of a
 * burst lands and when no coin is left in the air. OnFireParticle filters by currency,
 * ArrivalPoint picks the destination, and every coin reports back to ParticleArrivedCallback.
 * Bursts may overlap: fireCounts tells them apart for the first arrival, while objectList holds
 * the coins of them all.
 */
#include "ui/counters/UI_Coin_Fly_Effect.h"

#include "platform/render/Particles.h"
#include "platform/ui/Canvas.h"
#include "ui/counters/Currency_Lerp.h"
#include "ui/counters/UI_Coin_Fly_Move.h"
#include "ui/counters/UI_Coin_Fly_Target.h"

namespace velmora {
namespace {

using engine::Vec3;

}  // namespace

void UI_Coin_Fly_Effect::Awake() {
    UI_Coin_Fly_Target::onUICoinFlyTargetActive.Add(
        this, [this](CurrencyType currencyType, engine::Object* point, UI_Coin_Fly_Target& target) {
            if (currencyType != currency) return;
            // Point and target are stored together, so a point that is set has its target beside
            // it. A null point sends later bursts back to endPos.
            endPosNewTarget = point;
            lastUICoinFlyTarget = target;
        });
}

void UI_Coin_Fly_Effect::OnFireParticle(Vec3 pos, const SuperBigFloat& amount, CurrencyType currencyType,
                                        bool isDoubleReward, int fixedParticleCount) {
    if (currencyType != currency) return;
    incomeAmount = amount;
    isDouble = isDoubleReward;

    const int usualCount = isDouble ? particleCountDoubleReward : particleCount;
    PlayCoinFlyEffect(pos, ArrivalPoint(), fixedParticleCount > 0 ? fixedParticleCount : usualCount);
}

void UI_Coin_Fly_Effect::TestFire() {
    // The arrival events are still raised, with an amount of zero. The flight goes to endPos even
    // when a window's target is shown.
    incomeAmount = {};
    PlayCoinFlyEffect(GetObject().Position(), endPos->Position(), particleCount);
}

void UI_Coin_Fly_Effect::PlayCoinFlyEffect(Vec3 startPos, Vec3 endPos, int count) {
    // The coins fly in the plane of their counter.
    startPos.z = endPos.z;
    const int fireCount = ++lastFireCount;
    fireCounts.push_back(fireCount);
    if (decorParticle) {
        decorParticle->GetObject().SetPosition(startPos);
        decorParticle->Play();
    }

    const float reach = burstPower * engine::Canvas::ScreenScale();
    for (int i = 0; i < count; ++i) {
        TakeCoin(startPos).PlayCoinFlyEffect(
            endPos, lerpCurve, lerpCurveTimer, reach, burstTimer,
            [this](UI_Coin_Fly_Move& coin) { ParticleArrivedCallback(coin); }, lerpTimerUncertainty, timerOverLapTime,
            fireCount, incomeAmount);
    }
    onPlay();
}

Vec3 UI_Coin_Fly_Effect::ArrivalPoint() {
    if (!endPosNewTarget) return endPos->Position();
    // The window's counter is tied to this effect before the coins leave, so that it can hear them
    // arrive.
    if (lastUICoinFlyTarget->currencyLerp) lastUICoinFlyTarget->currencyLerp->SetUICoinFlyEffect(*this);
    return endPosNewTarget->Position();
}

UI_Coin_Fly_Move& UI_Coin_Fly_Effect::TakeCoin(Vec3 at) {
    engine::Object* coin = nullptr;
    if (objectPool.empty()) {
        coin = &engine::Instantiate(coinTemplate, GetObject());
    } else {
        coin = objectPool.front().Get();
        objectPool.erase(objectPool.begin());
    }
    coin->SetPosition(at);
    // The coin must be listed before it flies, as the arrival callback ignores one that it cannot
    // find here.
    objectList.emplace_back(*coin);
    return coin->GetOrAdd<UI_Coin_Fly_Move>();
}

void UI_Coin_Fly_Effect::ParticleArrivedCallback(UI_Coin_Fly_Move& coin) {
    if (const auto burst = std::ranges::find(fireCounts, coin.fireCount); burst != fireCounts.end()) {
        // Removing the number makes later coins of the burst find nothing. With bursts 1 and 2 in
        // the air, a coin of 2 landing first raises the event for 2 and leaves 1 waiting.
        fireCounts.erase(burst);
        onFirstUICoinFlyEffectArrived(coin.amount, isDouble);
    }
    const auto flying =
        std::ranges::find_if(objectList, [&](const auto& object) { return object == &coin.GetObject(); });
    if (flying == objectList.end()) return;
    objectList.erase(flying);
    if (objectList.empty()) onLastUICoinFlyEffectArrived(coin.amount, isDouble);
    // Pooled after the events, so a burst fired by a listener cannot take this coin while its
    // amount is still being passed by reference.
    objectPool.emplace_back(coin.GetObject());
}

}  // namespace velmora
