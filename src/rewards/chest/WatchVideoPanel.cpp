/*
 * Stands between the tap on a floating chest and its opening. The chest's static onShowConfirm
 * event hands over the box, which is kept in `box` and described in the window. The watch button
 * has that same box play the video, and the answer comes back to AdWatched. Only a paid video
 * leads to onCollectReward; the panel itself grants nothing.
 */
#include "rewards/chest/WatchVideoPanel.h"

#include "core/assets/AssetLoader.h"
#include "core/design/Database.h"
#include "core/save/PlayerSave.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "rewards/ads/AdManager.h"
#include "rewards/chest/ChestReward.h"
#include "rewards/chest/Floating_Chest_Box.h"
#include "ui/panels/UI_Panel.h"
#include "ui/text/GetTimerTextBySecond.h"

namespace velmora {

void WatchVideoPanel::Awake() {
    Floating_Chest_Box::onShowConfirm.Add(this, &WatchVideoPanel::OnChestBoxShowConfirm);
    uiPanel->OnTurnOn.Add(this, &WatchVideoPanel::RefreshUI);
    watchButton->onClick.Add(this, &WatchVideoPanel::OnWatchButtonClick);
    noThankButton->onClick.Add(this, &WatchVideoPanel::Discard);
    noAdButton->onClick.Add(this, &WatchVideoPanel::OnNoAdButtonClick);
}

// Bound to OnTurnOn, so the no-ads offer follows the saved flag whenever that event fires.
void WatchVideoPanel::RefreshUI() {
    noAdObj->SetActive(!Saved().isNoAds);
}

void WatchVideoPanel::OnChestBoxShowConfirm(Floating_Chest_Box& chestBox) {
    box = chestBox;
    AssetLoader::LoadSprite(chest::Icon(chestBox), *icon);
    chest::DescribeOffer(chestBox, *descLoc);
    rideBoostObj->SetActive(chestBox.orderData->reward == FloatingChestBoxOrder::Reward::structureBooster);
    multiplierText->SetText("x" + engine::FormatNumber(chestBox.orderData->GetAmountFloat()));
    timerText->SetText(GetTimerTextBySecond::ToString(static_cast<float>(chestBox.orderData->duration)));

    chest::Announce(onAdsPrompt, chestBox);
    uiPanel->Show();
}

// A second finger's tap while the video is being fetched would ask for another and drop the first answer.
void WatchVideoPanel::OnWatchButtonClick() {
    if (AdManager::Instance->IsPending()) return;
    chest::Announce(onAdsAccept, *box);
    // The answer comes later, when this panel may be gone, so the callback holds a Ref and tests
    // it.
    box->OnConfirmedWatchRewardedVideo(false, [panel = engine::Ref(this)](bool isSuccess) {
        if (panel) panel->AdWatched(isSuccess);
    });
}

// A video that did not pay leaves the prompt open for another try.
void WatchVideoPanel::AdWatched(bool isSuccess) {
    if (isSuccess) {
        chest::Announce(onAdsSuccess, *box);
        CollectReward();
    }
    // Sent for either outcome; after a paid video it follows onAdsSuccess and onCollectReward.
    chest::Announce(onAdsClose, *box);
}

void WatchVideoPanel::CollectReward() {
    uiPanel->Hide();
    onCollectReward(*box);
}

void WatchVideoPanel::Discard() {
    uiPanel->Hide();
    // The inventory is changed before onDiscard goes out, so listeners see the new state.
    Saved().floatingChestBoxInventory.RemoveAll(chest::kWorldIndex);
    onDiscard();
}

void WatchVideoPanel::OnNoAdButtonClick() {
    onSkipAd(Database::NO_AD_PACK_ID);
    uiPanel->Hide();
}

}  // namespace velmora
