#pragma once

#include <string>

#include "rewards/ads/VideoOffer.h"
#include "ui/counters/RewardEvent.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace velmora {

class UI_Panel;

// The window that offers the coins earned while the player was away, or twice as many for a video.
// At a start the chain of pop-ups opens it; later it opens by itself.
class OfflinePanel : public engine::Component {
public:
    static inline engine::Event<> onCollected;
    static inline RewardEvent onRewardSendPosition;
    static inline engine::Event<const SuperBigFloat&> onDoubleReward;
    static inline AdsEvent onAdsPrompt, onAdsAccept, onAdsSuccess, onAdsClose;
    static inline bool isOfflinePanelTurnOn = false;

    engine::Wired<UI_Panel> uiPanel{this, "uiPanel"};
    engine::Wired<engine::Label> earningText{this, "earningText"}, timePassedText{this, "timePassedText"},
        maxMinText{this, "maxMinText"};
    engine::Wired<engine::Image> maxMinFill{this, "maxMinFill"};
    engine::Wired<engine::Button> freeButton{this, "freeButton"}, watchAdsButton{this, "watchAdsButton"};
    engine::Wired<engine::Object> objAdsNotAvailable{this, "objAdsNotAvailable"};

    void GetReward(bool isDouble);

private:
    static inline const engine::ResetOnShutdown reset{isOfflinePanelTurnOn};

    void Awake() override;
    void OnDestroy() override { isOfflinePanelTurnOn = false; }
    void OnIdleEarning(const SuperBigFloat& earning, const std::string& timePass, const std::string& maxTime,
                       float fillAmount);
    void ShowAdAvailability(bool isAvailable);

    SuperBigFloat idleEarning;
    VideoOffer offer{*this, "OfflineIdleEarn"};
};

}  // namespace velmora
