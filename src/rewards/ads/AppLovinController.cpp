/*
 * Keeps a rewarded video in stock and hands the service's reports on through its own events. Start
 * sets the service up, and the report that it is initialised attaches the other listeners and asks
 * for the first video. From then on each ending leads to another load: at once after an ad is
 * dismissed or fails to display, and after a growing wait when the load itself fails.
 */
#include "rewards/ads/AppLovinController.h"

#include "platform/host/Device.h"
#include "platform/scene/Log.h"
#include "platform/storage/Settings.h"
#include "rewards/ads/AdManager.h"

namespace velmora {
namespace {

// Retries wait 2, 4, 8... seconds, up to 2 to this power.
constexpr int kMaxRetryExponent = 6;

engine::Ads& Service() {
    return *engine::Ads::service;
}

// Each platform has a unit of its own, and a device that is not iOS gets the Android one.
std::string UnitId() {
    return engine::Settings::Text(engine::Device::IsIos() ? "ads.rewardedUnitIdIos" : "ads.rewardedUnitIdAndroid");
}

}  // namespace

void AppLovinController::Start() {
    // The listener is added before Initialize, so the report cannot come too early to be heard.
    Service().onInitialized.Add(this, &AppLovinController::SetUpRewardedAds);
    Service().SetKey(engine::Settings::Text("ads.key"));
    Service().Initialize();
    GDPR();
    Service().SetIsAgeRestrictedUser(false);
    Service().SetDoNotSell(true);
}

void AppLovinController::SetUpRewardedAds() {
    engine::Log::Info("Ad service initialised");
    Service().onLoaded.Add(this, &AppLovinController::OnRewardedAdLoadedEvent);
    Service().onLoadFailed.Add(this, &AppLovinController::OnRewardedAdFailedEvent);
    Service().onDisplayFailed.Add(this, &AppLovinController::OnRewardedAdFailedToDisplayEvent);
    Service().onDisplayed.Add(this, [] { engine::Log::Info("Rewarded ad displayed"); });
    Service().onClicked.Add(this, [] { engine::Log::Info("Rewarded ad clicked"); });
    Service().onHidden.Add(this, &AppLovinController::OnRewardedAdDismissedEvent);
    Service().onRewardReceived.Add(this, &AppLovinController::OnRewardedAdReceivedRewardEvent);
    LoadRewardedAd();
}

void AppLovinController::GDPR() {
    Service().SetHasUserConsent(false);
}

void AppLovinController::ShowMediationDebug() {
    Service().ShowMediationDebugger();
}

bool AppLovinController::IsRewardAdReady() const {
    return Service().IsRewardedAdReady(UnitId());
}

// With no ad ready it raises the failure event itself, so that a waiting request is still
// answered.
void AppLovinController::ShowRewardedAd() {
    IsRewardAdReady() ? Service().ShowRewardedAd(UnitId()) : onShowFailed();
}

void AppLovinController::LoadRewardedAd() {
    Service().LoadRewardedAd(UnitId());
    onAdsRequest(AdManager::kAdType, "AppLovinAutomaticBackgroundTask");
}

engine::Routine AppLovinController::LoadAfter(float seconds) {
    co_await engine::Seconds(seconds);
    LoadRewardedAd();
}

void AppLovinController::OnRewardedAdLoadedEvent() {
    engine::Log::Info("Rewarded ad loaded");
    // The next failure after a successful load starts again from the 2-second wait.
    rewardedRetryAttempt = 0;
    onStateChange(true);
}

void AppLovinController::OnRewardedAdFailedEvent(int errorCode) {
    engine::Log::Info("Rewarded ad failed to load with error code: {}", errorCode);
    ++rewardedRetryAttempt;
    // The count has already been raised, so the wait is 2 seconds after the first failure, 8 after
    // the third and 64 from the sixth on. The cap also keeps the shift within the width of an int,
    // however long the failures go on.
    Run(LoadAfter(static_cast<float>(1 << std::min(rewardedRetryAttempt, kMaxRetryExponent))));
    onStateChange(false);
}

void AppLovinController::OnRewardedAdFailedToDisplayEvent(int errorCode) {
    engine::Log::Info("Rewarded ad failed to display with error code: {}", errorCode);
    LoadRewardedAd();
    onShowFailed();
}

void AppLovinController::OnRewardedAdDismissedEvent() {
    engine::Log::Info("Rewarded ad dismissed");
    // The next video is asked for before the listeners hear of the close, so its load is already
    // under way if they want another.
    LoadRewardedAd();
    onClosed();
}

void AppLovinController::OnRewardedAdReceivedRewardEvent(const engine::AdReward& reward) {
    engine::Log::Info("Rewarded ad received reward");
    onRewarded(reward);
}

}  // namespace velmora
