#pragma once

#include "core/numbers/SuperBigFloat.h"
#include "platform/scene/Component.h"
#include "ui/counters/RewardEvent.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace velmora {

class UI_Panel;
class World;

// Turns the tokens left over from an event that has ended into coins, each worth a few seconds of the park's income.
class Event_End_Panel : public engine::Component {
public:
    static inline engine::Event<> onEventEndPanelClose;
    static inline RewardEvent onRewardSendPosition;

    engine::Wired<UI_Panel> uiPanel{this, "uiPanel"};
    engine::Wired<engine::Label> txtEventCurrency{this, "txtEventCurrency"}, txtSoftCurrency{this, "txtSoftCurrency"};
    engine::Wired<engine::Button> btnContinue{this, "btnContinue"};

private:
    void Awake() override;
    void OnEventEndWithReward();
    void OnContinueTap();

    engine::Ref<World> world;
    SuperBigFloat currentIdleEarning;
};

}  // namespace velmora
