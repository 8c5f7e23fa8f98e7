/*
 * Leads one chest at a time from the prompt, through the video or the free button, to the page
 * where its reward is taken. Open stores the chest in box; a collect or a discard empties it,
 * clears the saved slots and raises the event that ends the chest. Subclasses decide in GiveReward
 * what is handed over.
 */
#include "rewards/chest/FloatingChestBoxPanel.h"

#include "core/save/PlayerSave.h"
#include "platform/scene/Log.h"
#include "platform/ui/Button.h"
#include "rewards/ads/AdManager.h"
#include "rewards/chest/ChestReward.h"
#include "rewards/chest/Floating_Chest_Box.h"
#include "ui/panels/UI_Panel.h"
#include "ui/widgets/Children.h"

namespace velmora {

void FloatingChestBoxPanel::Awake() {
    for (const auto& button : closeButtons) button->onClick.Add(this, &FloatingChestBoxPanel::OnCloseButtonClick);
    continueButton->onClick.Add(this, &FloatingChestBoxPanel::OnContinueButtonClick);
    watchAdsButton->onClick.Add(this, &FloatingChestBoxPanel::OnWatchAdsTap);
    freeButton->onClick.Add(this, [this] { SetCollected(true); });
}

void FloatingChestBoxPanel::OnChestBoxShowConfirm(Floating_Chest_Box& chestBox) {
    Open(chestBox);
    chest::Announce(onAdsPrompt, chestBox);
}

void FloatingChestBoxPanel::Open(Floating_Chest_Box& chestBox) {
    box = chestBox;
    SetCollected(false);
}

// As the prompt does, it ignores a second finger's tap while the video is being fetched.
void FloatingChestBoxPanel::OnWatchAdsTap() {
    if (!box || AdManager::Instance->IsPending()) return;
    chest::Announce(onAdsAccept, *box);
    // The window may be gone when the video ends, so the answer goes through a reference that is
    // tested first.
    box->OnConfirmedWatchRewardedVideo(false, [panel = engine::Ref(this)](bool isSuccess) {
        if (panel) panel->AdWatched(isSuccess);
    });
}

// A chest settled while its video played has nothing left to open.
void FloatingChestBoxPanel::AdWatched(bool isSuccess) {
    engine::Log::Info("ad watched");
    if (!box) return;
    if (isSuccess) {
        chest::Announce(onAdsSuccess, *box);
        SetCollected(true);
    }
    // Raised after a failure too; the chest then stays in box on the prompt page, so the player
    // can try again.
    chest::Announce(onAdsClose, *box);
}

void FloatingChestBoxPanel::SetCollected(bool value) {
    isCollected = value;
    SetAllActive(promptObj, !value);
    SetAllActive(collectObj, value);
}

void FloatingChestBoxPanel::OnCloseButtonClick() {
    // Once the reward is ready, closing takes it rather than losing it.
    isCollected ? OnContinueButtonClick() : Discard();
}

void FloatingChestBoxPanel::OnContinueButtonClick() {
    // Emptying box before the reward is given makes a second tap return at the next line, so one
    // opening cannot pay twice.
    const auto opened = std::exchange(box, nullptr);
    if (!opened) return;
    GiveReward(*opened);
    Saved().floatingChestBoxInventory.RemoveAll(chest::kWorldIndex);
    onSuccess();
}

void FloatingChestBoxPanel::Discard() {
    if (!std::exchange(box, nullptr)) return;
    uiPanel->Hide();
    Saved().floatingChestBoxInventory.RemoveAll(chest::kWorldIndex);
    onDiscard();
}

}  // namespace velmora
