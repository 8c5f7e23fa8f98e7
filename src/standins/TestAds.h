#pragma once

#include "platform/scene/Ref.h"
#include "platform/services/Ads.h"

namespace velmora {

// The ad service of a game with no ad network: every load fails, so the game's own advert plays. A test gives it an
// ad with `hasFill`, and then plays the viewer's part with Reward and Hide.
class TestAds : public engine::Ads, public engine::Referable {
public:
    static constexpr int kNoFill = 204;
    static constexpr int kCannotDisplay = -23;

    // The installed one.
    static TestAds& Get() { return dynamic_cast<TestAds&>(*service); }

    bool hasFill = false;
    bool failsToDisplay = false;

    // What the game has told it.
    std::string key, lastUnitId;
    bool hasUserConsent = true, isAgeRestrictedUser = true, doNotSell = false;

    bool IsShowing() const { return isShowing; }
    void Reward();
    void Hide();
    // The loaded ad goes stale, without a word.
    void Expire() { isReady = false; }

    void SetKey(const std::string& value) override { key = value; }
    void Initialize() override;
    void SetHasUserConsent(bool value) override { hasUserConsent = value; }
    void SetIsAgeRestrictedUser(bool value) override { isAgeRestrictedUser = value; }
    void SetDoNotSell(bool value) override { doNotSell = value; }
    void LoadRewardedAd(const std::string& unitId) override;
    bool IsRewardedAdReady(const std::string&) const override { return isReady; }
    void ShowRewardedAd(const std::string& unitId) override;
    void ShowMediationDebugger() override;

private:
    bool isReady = false;
    bool isShowing = false;
};

}  // namespace velmora
