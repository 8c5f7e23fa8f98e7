#pragma once

#include "platform/scene/Component.h"
#include "ui/counters/RewardEvent.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace velmora {

class UI_Panel;

// Offers gems, once a save, for following the game's photo page. After that its buttons lead straight to the page.
class Instagram_Connect_Panel : public engine::Component {
public:
    static inline RewardEvent onRewardSendPosition;
    static inline engine::Event<> onInstagramConnected;
    // Once for each offer, however it was left.
    static inline engine::Event<> onInstagramClosed;

    engine::Wired<UI_Panel> uiPanel{this, "uiPanel"};
    engine::Wired<engine::Button> btnConnect{this, "btnConnect"};
    engine::Wired<engine::Label> txtReward{this, "txtReward"};

private:
    void Awake() override;
    void Open();
    void OnConnectButtonTap();
    void EndOffer();

    bool isOffering = false;
};

}  // namespace velmora
