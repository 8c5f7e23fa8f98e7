#pragma once

#include "platform/scene/Component.h"
#include "ui/counters/RewardEvent.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace velmora {

class UI_Panel;

// The door to the social network's login: it makes the offer, and after the first login pays its gems, once a save.
// From then on a login starts without a window.
class Connect_Panel : public engine::Component {
public:
    static inline engine::Event<> onFacebookLoginBtnTap;
    static inline RewardEvent onRewardSendPosition;

    engine::Wired<UI_Panel> uiPanel{this, "uiPanel"};
    std::vector<engine::Ref<engine::Object>> objConfirm, objCollect;
    std::vector<engine::Ref<engine::Label>> txtHardCurrencyReward;
    // Both log in on the offer, and collect after it.
    engine::Wired<engine::Button> btnLogin{this, "btnLogin"}, btnClose{this, "btnClose"};

private:
    void Awake() override;
    void Offer(std::function<void()> afterReward);
    void Show(bool isCollecting);
    void OnButtonTapCallback();

    std::function<void()> loginCallback;
    bool isShowCollectPanel = false;
};

}  // namespace velmora
