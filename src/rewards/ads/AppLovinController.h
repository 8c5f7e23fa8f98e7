#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/services/Ads.h"

namespace velmora {

// The only component that talks to the ad service. It keeps one rewarded video loaded, retries ever more slowly when
// there is none, and passes on what the service reports. Whether a reward is granted is up to AdManager.
class AppLovinController : public engine::Component {
public:
    static inline engine::Ref<AppLovinController> Instance;

    static inline engine::Event<const std::string&, const std::string&> onAdsRequest;  // ad type, placement
    static inline engine::Event<const engine::AdReward&> onRewarded;
    static inline engine::Event<> onClosed;
    // The ad that was asked for is not going to play.
    static inline engine::Event<> onShowFailed;
    // Whether the last load succeeded.
    static inline engine::Event<bool> onStateChange;

    bool IsRewardAdReady() const;
    void ShowRewardedAd();
    void LoadRewardedAd();
    static void GDPR();
    static void ShowMediationDebug();

private:
    void Awake() override { Instance = this; }
    void Start() override;
    void SetUpRewardedAds();

    void OnRewardedAdLoadedEvent();
    void OnRewardedAdFailedEvent(int errorCode);
    void OnRewardedAdFailedToDisplayEvent(int errorCode);
    void OnRewardedAdDismissedEvent();
    void OnRewardedAdReceivedRewardEvent(const engine::AdReward& reward);
    engine::Routine LoadAfter(float seconds);

    int rewardedRetryAttempt = 0;
};

}  // namespace velmora
