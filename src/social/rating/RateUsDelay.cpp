#include "social/rating/RateUsDelay.h"

#include "core/design/Uids.h"
#include "core/support/Lists.h"
#include "platform/scene/Log.h"
#include "ui/panels/UI_Panel.h"
#include "ui/panels/UI_Switch.h"
#include "world/structures/Structures.h"

namespace velmora {
namespace {

constexpr float kSecondsAfterBuilding = 1;

}  // namespace

void RateUsDelay::Awake() {
    Structures::onPurchaseSuccess.Add(this, [this](const std::string& uid) {
        if (uid == uids::kTower) return;
        engine::Log::Info("RateUsDelay >> Structures_onRateUs");
        RateUsWithDelay(kSecondsAfterBuilding);
    });
}

bool RateUsDelay::IsPopUpOpen() const {
    return std::ranges::any_of(UI_Panel::allActivePanels, [this](const auto& open) {
        return !open->ExcludeFromListCount && !Contains(uiSwitch->uiPanelsLayer1, open);
    });
}

void RateUsDelay::RateUsWithDelay(float timer) {
    engine::Log::Info("RateUsDelay >> RateUsWithDelay >> timer: {}", timer);
    Restart(rateUsDelayCoroutine, RateUsDelayCoroutine(timer));
}

engine::Routine RateUsDelay::RateUsDelayCoroutine(float timer) {
    engine::Log::Info("RateUsDelay >> RateUsDelayCoroutine >> timer: {}", timer);
    co_await engine::Seconds(timer);
    while (IsPopUpOpen()) co_await engine::NextFrame();
    engine::Log::Info("RateUsDelay >> onShowRateUs");
    onShowRateUs();
}

}  // namespace velmora
