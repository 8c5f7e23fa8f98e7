#pragma once

#include <functional>
#include <string>

#include "platform/scene/Component.h"
#include "rewards/RewardLine.h"
#include "ui/counters/RewardEvent.h"

namespace engine {
class Button;
}

namespace velmora {

class UI_Panel;

// The summary of a doubled reward. Its source has paid already: collecting only sends the coins flying.
class Double_Reward_Panel : public engine::Component {
public:
    struct Rewards {
        SuperBigFloat softCurrency{}, hardCurrency{}, heartCurrency{}, prestigeCurrency{}, coinBoosterMultiplier{};
        std::string coinBooster{}, speedBooster{};
    };

    static inline RewardEvent onRewardSendPosition;

    engine::Wired<UI_Panel> uiPanel{this, "uiPanel"};
    engine::Wired<engine::Button> btnCollect{this, "btnCollect"};
    RewardLine softCurrencyReward, hardCurrencyReward, heartCurrencyReward, prestigeCurrencyReward;
    RewardLine coinBoosterReward, speedBoosterReward;

    // The callback runs once, when the summary is collected.
    void OnShow(Rewards shown, std::function<void()> callback = {});
    // Only the coins and the gems are shown.
    void ExperiencePanel_onDoubleReward(const SuperBigFloat& coins, const SuperBigFloat& gems,
                                        std::string_view speedBooster, std::function<void()> callback);

private:
    void Awake() override;
    void VisualizeReward();
    void OnCollect();

    Rewards rewards;
    std::function<void()> doubleRewardCallback;
};

}  // namespace velmora
