/*
 * Holds the coins earned while the player was away until they are claimed, once or doubled after a
 * video. IdleEarn reports the amount, which OnIdleEarning stores and displays; both buttons lead
 * to GetReward, which empties the store, pays, saves and closes the window. Start_Game_Sequence
 * decides whether a report opens the window at once or waits for its trigger.
 */
#include "rewards/offline/OfflinePanel.h"

#include "core/numbers/AmountText.h"
#include "core/save/PlayerSave.h"
#include "platform/scene/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/tutorial/Start_Game_Sequence.h"
#include "rewards/ads/AppLovinController.h"
#include "ui/panels/UI_Panel.h"
#include "world/idle/IdleEarn.h"

namespace velmora {

void OfflinePanel::Awake() {
    // The flag is static and outlives the panel, so a new panel clears it.
    isOfflinePanelTurnOn = false;
    objAdsNotAvailable->SetActive(false);
    IdleEarn::onIdleEarning.Add(this, &OfflinePanel::OnIdleEarning);
    Start_Game_Sequence::onOfflineTrigger.Add(this, [this] { uiPanel->Show(); });
    AppLovinController::onStateChange.Add(this, &OfflinePanel::ShowAdAvailability);

    freeButton->onClick.Add(this, [this] { GetReward(false); });
    watchAdsButton->onClick.Add(this, [this] { offer.Play([this] { GetReward(true); }); });
    uiPanel->OnTurnOn.Add(this, [] { isOfflinePanelTurnOn = true; });
    uiPanel->OnTurnOff.Add(this, [] { isOfflinePanelTurnOn = false; });
}

void OfflinePanel::OnIdleEarning(const SuperBigFloat& earning, const std::string& timePass, const std::string& maxTime,
                                 float fillAmount) {
    engine::Log::Info("OfflinePanel >> OnIdleEarning");
    // A short break while the start's other pop-ups are up must not cost the player the whole night's coins.
    if (!Start_Game_Sequence::isInit && earning < idleEarning) return;
    // A report replaces the amount and is not added to it. Before isInit, 200 after 500 is dropped
    // and 800 after 500 is taken; later, any report counts.
    idleEarning = earning;
    earningText->SetText(AmountText(earning));
    timePassedText->SetText(timePass);
    maxMinText->SetText(maxTime);
    maxMinFill->fillAmount = fillAmount;
    ShowAdAvailability(AppLovinController::Instance->IsRewardAdReady());

    // Until then the texts are ready but the window stays shut; onOfflineTrigger shows it.
    if (!Start_Game_Sequence::isInit) return;
    uiPanel->Show();
    engine::Log::Info("OfflinePanel >> ui panel Showed!");
    offer.Prompt();
}

void OfflinePanel::ShowAdAvailability(bool isAvailable) {
    // A player with isNoAds does not see the notice, whatever the ad state.
    objAdsNotAvailable->SetActive(!isAvailable && !Saved().isNoAds);
}

void OfflinePanel::GetReward(bool isDouble) {
    // Taking the amount out leaves 0 behind, so a second call pays nothing. Earnings of 100 pay
    // 100, or 200 when doubled.
    const SuperBigFloat reward = std::exchange(idleEarning, {}).Multiply(isDouble ? 2 : 1);
    if (reward > 0) {
        if (isDouble) {
            onDoubleReward(reward);
        } else {
            onRewardSendPosition(freeButton->GetObject().Position(), reward, CurrencyType::soft, false, 0);
        }
        Save().GiveMeSoftCurrency(reward, true);
    }

    // The payment and the cleared times both come before Save, so that one save holds them
    // together. This part runs for a reward of 0 as well.
    Saved().dtOnQuit.clear();
    Saved().dtOnPause.clear();
    Save().isCollectedOfflineIdleEarn = true;
    Save().Save(true);
    // Even if that failed: nothing else closes this window.
    uiPanel->Hide();
    onCollected();
}

}  // namespace velmora
