#pragma once

#include <memory>
#include <string>

#include "platform/scene/Event.h"

namespace engine {

struct AdReward {
    std::string label;
    int amount = 0;
};

// The ad-mediation service, which loads and plays rewarded videos. It never answers inside a call: every event
// comes in a later frame, on the main thread.
class Ads {
public:
    virtual ~Ads() = default;

    // The app installs one before the first scene is loaded.
    static inline std::shared_ptr<Ads> service;

    Event<> onInitialized;
    Event<> onLoaded, onDisplayed, onClicked, onHidden;
    Event<int> onLoadFailed, onDisplayFailed;  // an error code
    Event<const AdReward&> onRewardReceived;

    virtual void SetKey(const std::string& key) = 0;
    virtual void Initialize() = 0;
    virtual void SetHasUserConsent(bool value) = 0;
    virtual void SetIsAgeRestrictedUser(bool value) = 0;
    virtual void SetDoNotSell(bool value) = 0;

    virtual void LoadRewardedAd(const std::string& unitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& unitId) const = 0;
    // Uses the loaded ad up.
    virtual void ShowRewardedAd(const std::string& unitId) = 0;
    virtual void ShowMediationDebugger() = 0;
};

}  // namespace engine
