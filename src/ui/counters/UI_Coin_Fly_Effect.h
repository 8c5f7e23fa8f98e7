#pragma once

#include "platform/motion/Curve.h"
#include "platform/scene/Component.h"
#include "ui/counters/RewardEvent.h"

namespace engine {
class Particles;
}

namespace velmora {

class UI_Coin_Fly_Move;
class UI_Coin_Fly_Target;

// Bursts one currency's icons out of the point where a reward was paid and flies them to its counter, which adds the
// amount when the first arrives and settles when the last does. Its object must stay active, above the windows.
class UI_Coin_Fly_Effect : public engine::Component {
public:
    // Both with the burst's amount and its double flag. The last arrival is that of all bursts in the air.
    engine::Event<const SuperBigFloat&, bool> onFirstUICoinFlyEffectArrived, onLastUICoinFlyEffectArrived;
    engine::Event<> onPlay;

    CurrencyType currency = CurrencyType::soft;
    engine::Template coinTemplate;  // each coin flies by its UI_Coin_Fly_Move, added when the template lacks one
    engine::Ref<engine::Object> endPos;
    engine::Ref<engine::Particles> decorParticle;
    int particleCount = 5;
    int particleCountDoubleReward = 15;

    float burstPower = 340;  // canvas units
    float burstTimer = 1;
    engine::Vec2 lerpTimerUncertainty{0, 2};  // each coin's burst lasts this much longer, at random
    float timerOverLapTime = 1;               // homing starts this long before the burst ends
    engine::Curve lerpCurve;                  // the share of the way home that a coin covers in a frame
    float lerpCurveTimer = 2;

    CurrencyType GetCurrencyType() const { return currency; }
    void ListenTo(RewardEvent& source) { source.Add(this, &UI_Coin_Fly_Effect::OnFireParticle); }
    void OnFireParticle(engine::Vec3 pos, const SuperBigFloat& amount, CurrencyType currencyType, bool isDouble,
                        int fixedParticleCount);
    // A burst worth nothing, for tuning the flight.
    void TestFire();

private:
    void Awake() override;
    engine::Vec3 ArrivalPoint();
    void PlayCoinFlyEffect(engine::Vec3 startPos, engine::Vec3 endPos, int count);
    UI_Coin_Fly_Move& TakeCoin(engine::Vec3 at);
    void ParticleArrivedCallback(UI_Coin_Fly_Move& coin);

    engine::Ref<engine::Object> endPosNewTarget;
    engine::Ref<UI_Coin_Fly_Target> lastUICoinFlyTarget;
    std::vector<engine::Ref<engine::Object>> objectPool;  // coins at rest
    std::vector<engine::Ref<engine::Object>> objectList;  // coins in flight, of every burst
    std::vector<int> fireCounts;                          // bursts whose first coin is still on its way
    int lastFireCount = 0;
    SuperBigFloat incomeAmount;  // of the latest burst
    bool isDouble = false;
};

}  // namespace velmora
