#pragma once

#include "platform/scene/Component.h"
#include "ui/counters/RewardEvent.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace velmora {

class UI_Panel;

// Pays the gift for pre-registering. The store's delivery is only noted in the save; the window opens at the next
// start, or when a new player has finished the tutorial.
class Pre_Registration_Panel : public engine::Component {
public:
    static inline RewardEvent onRewardSendPosition;

    engine::Wired<UI_Panel> uiPanel{this, "uiPanel"};
    engine::Wired<engine::Label> txtHardCurrencyReward{this, "txtHardCurrencyReward"};
    // Both collect.
    engine::Wired<engine::Button> btnCollectContinue{this, "btnCollectContinue"},
        btnCollectClose{this, "btnCollectClose"};

private:
    void Awake() override;
    void GetIAPPromotion();
    void OnCollect(const engine::Button& button);
};

}  // namespace velmora
