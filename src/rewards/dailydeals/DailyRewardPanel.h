#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "rewards/RewardLine.h"
#include "ui/counters/RewardEvent.h"

namespace engine {
class Button;
}

namespace velmora {

class UI_Panel;

// Gathers the payouts of every daily deal that is due into one window, and pays them when either button is tapped.
class DailyRewardPanel : public engine::Component {
public:
    static inline RewardEvent onRewardSendPosition;

    engine::Wired<UI_Panel> uiPanel{this, "uiPanel"};
    RewardLine softCurrencyLine, hardCurrencyLine, heartCurrencyLine;
    engine::Wired<engine::Label> txtDayBig{this, "txtDayBig"};
    engine::Wired<engine::Button> btnContinue{this, "btnContinue"}, btnContinueXButton{this, "btnContinueXButton"};

    // Opens the window, even with nothing due.
    void Initialize();

private:
    struct Payout {
        std::vector<std::string> dailyUIDs;
        SuperBigFloat softCurrencyReward, hardCurrencyReward, heartCurrencyReward;
    };

    void Awake() override;
    void ShowIfDue();
    void OnIAPInfoTap(const std::string& uid);
    engine::Routine CatchUp(float seconds);
    void OnContinueTap(engine::Vec3 rewardPosition);

    Payout payout;
    bool isInit = false;  // the world has spawned
    bool isStartGameCheck = false;
    engine::RoutineHandle waitForInitCoroutine2;
};

}  // namespace velmora
