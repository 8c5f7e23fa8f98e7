/*
 * Answers ad requests from two flags, one for an ad that is ready and one for an ad on show, and
 * hands its callbacks to Stage::Defer instead of calling them on the spot. The usual path is load,
 * show, Reward, Hide.
 */
#include "standins/TestAds.h"

#include "platform/scene/Log.h"
#include "platform/scene/Stage.h"

namespace velmora {

void TestAds::Initialize() {
    engine::Stage::Defer(this, [this] { onInitialized(); });
}

void TestAds::LoadRewardedAd(const std::string& unitId) {
    lastUnitId = unitId;
    engine::Stage::Defer(this, [this] {
        // Read when the deferred step runs, so a test can still set hasFill after the request.
        isReady = hasFill;
        isReady ? onLoaded() : onLoadFailed(kNoFill);
    });
}

void TestAds::ShowRewardedAd(const std::string& unitId) {
    lastUnitId = unitId;
    // The ready ad is used up even if it fails to display, so another show needs another load.
    isShowing = std::exchange(isReady, false) && !failsToDisplay;
    engine::Stage::Defer(this, [this] { isShowing ? onDisplayed() : onDisplayFailed(kCannotDisplay); });
}

void TestAds::ShowMediationDebugger() {
    engine::Log::Info("Test ad service: fill {}, ready {}, showing {}", hasFill, isReady, isShowing);
}

void TestAds::Reward() {
    engine::Stage::Defer(this, [this] { onRewardReceived({"reward", 1}); });
}

void TestAds::Hide() {
    engine::Stage::Defer(this, [this] {
        isShowing = false;
        onHidden();
    });
}

}  // namespace velmora
