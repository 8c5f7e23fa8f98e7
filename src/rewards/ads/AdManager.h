#pragma once

#include <functional>
#include <string>

#include "platform/scene/Component.h"

namespace velmora {

class AppLovinController;

// The one way to a rewarded video: the network's if one is loaded, else the game's own, and none with the no-ads pack.
// While it plays the game is silent and the screen stays awake. Windows come here through a VideoOffer, but for guests'
// bubbles and chests, which come themselves.
class AdManager : public engine::Component {
public:
    static constexpr const char* kAdType = "RewardedVideo";

    static inline engine::Ref<AdManager> Instance;
    // A video ended, rewarded or not. Never with the no-ads pack.
    static inline engine::Event<> onWatchAdsClose;

    engine::Wired<AppLovinController> appLovinController{this, "appLovinController"};

    // Calls back once: true when the reward was earned. A request that is still pending is dropped unanswered.
    void ShowRewardedVideo(std::function<void(bool)> callback);
    bool IsPending() const { return static_cast<bool>(rewardedVideoCallback); }
    bool IsCurrentRewardVideoAvailable() const;

    static void ShowNoConnectionNativeDialog();

private:
    void Awake() override;
    void OnDestroy() override;
    void OnRewardedVideoCallback(bool isSuccess);
    void Answer(bool isSuccess, std::string_view cause);

    std::function<void(bool)> rewardedVideoCallback;
    std::string dateTimeForCheckDuration;  // when the video began
    bool isAppLovinRewarded = false;
    bool isFakeAd = false;
};

}  // namespace velmora
