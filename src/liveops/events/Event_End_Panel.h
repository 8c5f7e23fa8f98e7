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

    engine::Ref<UI_Panel> uiPanel;
    engine::Ref<engine::Label> txtEventCurrency, txtSoftCurrency;
    engine::Ref<engine::Button> btnContinue;

private:
    void Awake() override;
    void OnEventEndWithReward();
    void OnContinueTap();

    engine::Ref<World> world;
    SuperBigFloat currentIdleEarning;
};

}  // namespace velmora
