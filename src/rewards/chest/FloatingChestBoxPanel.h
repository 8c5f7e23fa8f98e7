#pragma once

#include <vector>

#include "core/design/Delegates.h"
#include "platform/scene/Component.h"
#include "ui/counters/RewardEvent.h"

namespace engine {
class Button;
}

namespace velmora {

class Floating_Chest_Box;
class UI_Panel;

// A chest's window of two pages: the prompt, and the page on which its reward is taken. It settles each chest once,
// and leaves its hiding after a collect to the window's close buttons.
class FloatingChestBoxPanel : public engine::Component {
public:
    static inline engine::Event<> onSuccess, onDiscard;
    static inline Delegates::OnAdsEvent onAdsPrompt, onAdsAccept, onAdsSuccess, onAdsClose;
    static inline RewardEvent onRewardSendPosition;

    engine::Wired<UI_Panel> uiPanel{this, "uiPanel"};
    std::vector<engine::Ref<engine::Object>> promptObj, collectObj;
    std::vector<engine::Ref<engine::Button>> closeButtons;
    engine::Wired<engine::Button> continueButton{this, "continueButton"}, freeButton{this, "freeButton"},
        watchAdsButton{this, "watchAdsButton"};

    // Opens on the prompt page.
    void OnChestBoxShowConfirm(Floating_Chest_Box& chestBox);

protected:
    void Awake() override;
    virtual void Open(Floating_Chest_Box& chestBox);
    virtual void GiveReward(const Floating_Chest_Box& chestBox) = 0;
    void SetCollected(bool value);

private:
    void OnWatchAdsTap();
    void AdWatched(bool isSuccess);
    void OnCloseButtonClick();
    void OnContinueButtonClick();
    void Discard();

    engine::Ref<Floating_Chest_Box> box;  // until it is settled
    bool isCollected = false;             // the reward is ready to take
};

}  // namespace velmora
