#include "social/rating/RateUsDelay.h"

#include "platform/scene/Log.h"
#include "world/structures/Structures.h"

namespace velmora {
namespace {

constexpr std::string_view kTutorialRide = "ST01";
constexpr float kSecondsAfterBuilding = 1;

}  // namespace

void RateUsDelay::Awake() {
    Structures::onPurchaseSuccess.Add(this, [this](const std::string& uid) {
        if (uid != kTutorialRide) RateUsWithDelay(kSecondsAfterBuilding);
    });
}

void RateUsDelay::RateUsWithDelay(float timer) {
    engine::Log::Info("RateUsDelay >> RateUsWithDelay >> timer: {}", timer);
    Restart(rateUsDelayCoroutine, RateUsDelayCoroutine(timer));
}

engine::Routine RateUsDelay::RateUsDelayCoroutine(float timer) {
    co_await engine::Seconds(timer);
    engine::Log::Info("RateUsDelay >> onShowRateUs");
    onShowRateUs();
}

}  // namespace velmora
