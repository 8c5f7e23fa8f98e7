/*
 * Turns a successful structure purchase into a delayed rating trigger. Each purchase restarts the
 * one wait kept in `rateUsDelayCoroutine`, and onShowRateUs is raised when a wait runs to its end.
 */
#include "social/rating/RateUsDelay.h"

#include "core/design/Uids.h"
#include "platform/scene/Log.h"
#include "world/structures/Structures.h"

namespace velmora {
namespace {

constexpr float kSecondsAfterBuilding = 1;

}  // namespace

void RateUsDelay::Awake() {
    Structures::onPurchaseSuccess.Add(this, [this](const std::string& uid) {
        // Buying the tower starts no wait, and leaves one already running alone.
        if (uid == uids::kTower) return;
        engine::Log::Info("RateUsDelay >> Structures_onRateUs");
        RateUsWithDelay(kSecondsAfterBuilding);
    });
}

void RateUsDelay::RateUsWithDelay(float timer) {
    engine::Log::Info("RateUsDelay >> RateUsWithDelay >> timer: {}", timer);
    // Builds at 0 s and 0.6 s give a single prompt at 1.6 s, as the second replaces the first
    // wait.
    Restart(rateUsDelayCoroutine, RateUsDelayCoroutine(timer));
}

engine::Routine RateUsDelay::RateUsDelayCoroutine(float timer) {
    engine::Log::Info("RateUsDelay >> RateUsDelayCoroutine >> timer: {}", timer);
    co_await engine::Seconds(timer);
    engine::Log::Info("RateUsDelay >> onShowRateUs");
    onShowRateUs();
}

}  // namespace velmora
