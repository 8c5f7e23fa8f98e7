/*
 * Plays rewarded videos and turns the reports about each into a single yes or no.
 * ShowRewardedVideo keeps the callback, which marks the request as pending, and starts the
 * network's video or the game's own. The end of either comes through OnRewardedVideoCallback,
 * which checks it, while a failed display goes straight to Answer. Answer ends the silence and
 * takes the callback away, so a late report finds nothing pending.
 */
#include "rewards/ads/AdManager.h"

#include "core/save/PlayerSave.h"
#include "core/support/Utils.h"
#include "platform/audio/Audio.h"
#include "platform/host/Screen.h"
#include "platform/scene/Log.h"
#include "platform/services/Dialogs.h"
#include "rewards/ads/AppLovinController.h"
#include "rewards/ads/Fake_Ad_Panel.h"
#include "rewards/ads/VideoOffer.h"

namespace velmora {
namespace {

// A video that ends sooner than this was not watched, whatever it reports.
constexpr double kMinimumShowSeconds = 5;

void SetVideoPlaying(bool isPlaying) {
    engine::Audio::SetPaused(isPlaying);
    engine::Screen::neverSleep = isPlaying;
}

}  // namespace

void AdManager::Awake() {
    Instance = this;
    Fake_Ad_Panel::onFakeAdWatched.Add(this, [this](bool isSuccess) {
        isFakeAd = true;
        OnRewardedVideoCallback(isSuccess);
    });
    AppLovinController::onClosed.Add(this, [this] { OnRewardedVideoCallback(isAppLovinRewarded); });
    // The reward report only sets a flag; the answer waits until the ad is closed.
    AppLovinController::onRewarded.Add(this, [this] { isAppLovinRewarded = true; });
    AppLovinController::onShowFailed.Add(this, [this] { Answer(false, "failed display"); });
}

// Without this, a manager destroyed in mid-video would leave the game silent and the screen awake.
void AdManager::OnDestroy() {
    if (IsPending()) SetVideoPlaying(false);
}

bool AdManager::IsCurrentRewardVideoAvailable() const {
    return appLovinController->IsRewardAdReady();
}

void AdManager::ShowNoConnectionNativeDialog() {
    engine::Dialogs::Show({.title = "Error", .text = "No Internet Connection", .buttons = {{"okButton", "Okay"}}});
}

void AdManager::ShowRewardedVideo(std::function<void(bool)> callback) {
    rewardedVideoCallback = std::move(callback);
    // A reward noted for an earlier video must not count for this one.
    isAppLovinRewarded = isFakeAd = false;

    // This path answers before ShowRewardedVideo returns, and as nothing plays, the minimum
    // duration does not apply to it.
    if (Tuning().isAlwaysSkipWatchAds || Saved().isNoAds) {
        engine::Log::Info("Always skip watch ads.");
        return Answer(true, "always skip watch ads");
    }

    SetVideoPlaying(true);
    dateTimeForCheckDuration = Utils::NowStamp();
    if (IsCurrentRewardVideoAvailable()) {
        appLovinController->ShowRewardedAd();
    } else {
        Fake_Ad_Panel::Instance->ShowFakeRewardedVideo();
    }
}

void AdManager::OnRewardedVideoCallback(bool isSuccess) {
    // The service may still report an ad as hidden after it failed to display it.
    if (!IsPending()) return;

    engine::Log::Info("OnRewardedVideoCallback >> isSuccess: {}", isSuccess ? "True" : "False");
    engine::Audio::SetPaused(false);
    if (!Saved().isNoAds) onWatchAdsClose();

    // The network's video earns nothing if the device is offline when it ends. The game's own is
    // exempt, as it can play without a connection.
    if (!isFakeAd && !VideoOffer::RequireInternet()) {
        isSuccess = false;
        engine::Log::Info("AdManager >> From no internet");
        engine::Log::Info("OnRewardedVideoCallback >> No Internet >> isSuccess: False");
    }
    // A start stamp that yields no duration counts as 0 seconds, and so as unwatched. The limit
    // itself is not enough: 5 seconds fails and 5.1 passes.
    const double shownSeconds = Utils::SecondsSince(dateTimeForCheckDuration).value_or(0);
    Answer(isSuccess && shownSeconds > kMinimumShowSeconds, "watch ads finish");
}

// The request is over before its callback runs, which is therefore free to ask for another video.
void AdManager::Answer(bool isSuccess, std::string_view cause) {
    SetVideoPlaying(false);
    if (const auto callback = std::exchange(rewardedVideoCallback, {})) callback(isSuccess);
    engine::Log::Info("AdManager >> From {}", cause);
}

}  // namespace velmora
