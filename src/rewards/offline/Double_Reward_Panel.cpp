/*
 * Shows the parts of a doubled reward and, on collecting, raises an event for each visible line so
 * that its amount flies from the button. Each source enters through OnShow, which stores the
 * rewards and the callback before it fills the lines and shows the window. OnCollect later reads
 * those stored values.
 */
#include "rewards/offline/Double_Reward_Panel.h"

#include "platform/ui/Button.h"
#include "rewards/offline/OfflinePanel.h"
#include "ui/panels/UI_Panel.h"

namespace velmora {

void Double_Reward_Panel::Awake() {
    btnCollect->onClick.Add(this, &Double_Reward_Panel::OnCollect);
    // The amount arrives already doubled and is shown as it is; the other rewards keep their empty
    // defaults.
    OfflinePanel::onDoubleReward.Add(this, [this](const SuperBigFloat& reward) { OnShow({.softCurrency = reward}); });
}

void Double_Reward_Panel::OnShow(Rewards shown, std::function<void()> callback) {
    rewards = std::move(shown);
    doubleRewardCallback = std::move(callback);
    VisualizeReward();
    uiPanel->Show();
}

void Double_Reward_Panel::ExperiencePanel_onDoubleReward(const SuperBigFloat& coins, const SuperBigFloat& gems,
                                                         std::string_view, std::function<void()> callback) {
    OnShow({.softCurrency = coins, .hardCurrency = gems}, std::move(callback));
}

void Double_Reward_Panel::VisualizeReward() {
    softCurrencyReward.ShowAmount(rewards.softCurrency);
    hardCurrencyReward.ShowAmount(rewards.hardCurrency);
    heartCurrencyReward.ShowAmount(rewards.heartCurrency);
    prestigeCurrencyReward.ShowAmount(rewards.prestigeCurrency);
    coinBoosterReward.ShowText(rewards.coinBooster);
    speedBoosterReward.ShowText(rewards.speedBooster);
}

void Double_Reward_Panel::OnCollect() {
    const auto fly = [this](const RewardLine& line, const SuperBigFloat& amount, CurrencyType currency) {
        // The line's own active flag decides, not the amount, so what flies matches what was
        // listed.
        if (line.obj->IsActiveSelf())
            onRewardSendPosition(btnCollect->GetObject().Position(), amount, currency, false, 0);
    };
    fly(softCurrencyReward, rewards.softCurrency, CurrencyType::soft);
    fly(hardCurrencyReward, rewards.hardCurrency, CurrencyType::hard);
    fly(heartCurrencyReward, rewards.heartCurrency, CurrencyType::heart);
    fly(prestigeCurrencyReward, rewards.prestigeCurrency, CurrencyType::prestige);
    // The line shows the text in coinBooster, while the event carries the multiplier as a number.
    // The speed booster has no number and sends nothing.
    fly(coinBoosterReward, rewards.coinBoosterMultiplier, CurrencyType::coinBooster);

    // The member is emptied before the call, so a second tap finds no callback, and one that calls
    // OnShow again does not have its new callback wiped.
    if (const auto callback = std::exchange(doubleRewardCallback, {})) callback();
}

}  // namespace velmora
