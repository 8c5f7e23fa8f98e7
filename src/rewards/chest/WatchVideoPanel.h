#pragma once

#include <string>

#include "rewards/ads/VideoOffer.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace velmora {

class Floating_Chest_Box;
class UI_Panel;

// Says what a tapped chest holds and offers to open it for a video. "No thanks" sinks the chest; merely closing the
// window leaves it afloat.
class WatchVideoPanel : public engine::Component {
public:
    static inline engine::Event<const std::string&> onSkipAd;  // the no-ads pack's uid
    static inline engine::Event<> onDiscard;
    static inline engine::Event<Floating_Chest_Box&> onCollectReward;
    static inline AdsEvent onAdsPrompt, onAdsAccept, onAdsSuccess, onAdsClose;

    engine::Ref<UI_Panel> uiPanel;
    engine::Ref<engine::Object> noAdObj;
    engine::Ref<engine::Object> rideBoostObj;  // holds the multiplier and the timer
    engine::Ref<engine::Button> noAdButton, watchButton, noThankButton;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Label> multiplierText, timerText, descLoc;

private:
    void Awake() override;
    void OnChestBoxShowConfirm(Floating_Chest_Box& chestBox);
    void RefreshUI();
    void CollectReward();
    void Discard();
    void OnNoAdButtonClick();

    engine::Ref<Floating_Chest_Box> box;
    VideoOffer offer{*this, "FloatingBox", VideoOffer::Order::RewardMiddle};
};

}  // namespace velmora
