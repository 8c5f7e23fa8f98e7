#pragma once

#include <string>

#include "core/design/Delegates.h"
#include "platform/scene/Component.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace velmora {

class Floating_Chest_Box;
class UI_Panel;

// Says what a tapped chest holds and offers to open it for a video, which the chest plays. "No thanks" sinks the chest;
// merely closing the window leaves it afloat.
class WatchVideoPanel : public engine::Component {
public:
    static inline engine::Event<const std::string&> onSkipAd;  // the no-ads pack's uid
    static inline engine::Event<> onDiscard;
    static inline engine::Event<Floating_Chest_Box&> onCollectReward;
    static inline Delegates::OnAdsEvent onAdsPrompt, onAdsAccept, onAdsSuccess, onAdsClose;

    engine::Wired<UI_Panel> uiPanel{this, "uiPanel"};
    engine::Wired<engine::Object> noAdObj{this, "noAdObj"};
    engine::Wired<engine::Object> rideBoostObj{this, "rideBoostObj"};  // holds the multiplier and the timer
    engine::Wired<engine::Button> noAdButton{this, "noAdButton"}, watchButton{this, "watchButton"},
        noThankButton{this, "noThankButton"};
    engine::Wired<engine::Image> icon{this, "icon"};
    engine::Wired<engine::Label> multiplierText{this, "multiplierText"}, timerText{this, "timerText"},
        descLoc{this, "descLoc"};

private:
    void Awake() override;
    void OnChestBoxShowConfirm(Floating_Chest_Box& chestBox);
    void RefreshUI();
    void OnWatchButtonClick();
    void AdWatched(bool isSuccess);
    void CollectReward();
    void Discard();
    void OnNoAdButtonClick();

    engine::Ref<Floating_Chest_Box> box;
};

}  // namespace velmora
