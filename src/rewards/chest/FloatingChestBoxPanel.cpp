#include "rewards/chest/FloatingChestBoxPanel.h"

#include "core/save/PlayerSave.h"
#include "platform/scene/Log.h"
#include "platform/ui/Button.h"
#include "rewards/chest/ChestReward.h"
#include "rewards/chest/Floating_Chest_Box.h"
#include "ui/panels/UI_Panel.h"
#include "ui/widgets/Children.h"

namespace velmora {

void FloatingChestBoxPanel::Awake() {
    for (const auto& button : closeButtons) button->onClick.Add(this, &FloatingChestBoxPanel::OnCloseButtonClick);
    continueButton->onClick.Add(this, &FloatingChestBoxPanel::OnContinueButtonClick);
    watchAdsButton->onClick.Add(this,
                                [this] { offer.Play([this] { AdWatched(true); }, [this] { AdWatched(false); }); });
    freeButton->onClick.Add(this, [this] { SetCollected(true); });
}

void FloatingChestBoxPanel::OnChestBoxShowConfirm(Floating_Chest_Box& chestBox) {
    Open(chestBox);
    offer.Prompt();
}

void FloatingChestBoxPanel::Open(Floating_Chest_Box& chestBox) {
    box = chestBox;
    offer.amount = chestBox.orderData->GetAmountFloat();
    offer.duration = static_cast<float>(chestBox.orderData->duration);
    SetCollected(false);
}

void FloatingChestBoxPanel::AdWatched(bool isSuccess) {
    engine::Log::Info("ad watched");
    if (isSuccess) SetCollected(true);
}

void FloatingChestBoxPanel::SetCollected(bool value) {
    isCollected = value;
    SetAllActive(promptObj, !value);
    SetAllActive(collectObj, value);
}

void FloatingChestBoxPanel::OnCloseButtonClick() {
    isCollected ? OnContinueButtonClick() : Discard();
}

void FloatingChestBoxPanel::OnContinueButtonClick() {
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
