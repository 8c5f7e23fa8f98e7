/*
 * Ties a chest in the scene to its reward: a tap on it offers it to the windows, and it fetches
 * the video for the one that asks. Hiding runs through static events to which each chest
 * subscribes in Awake.
 */
#include "rewards/chest/Floating_Chest_Box.h"

#include "rewards/ads/AdManager.h"
#include "rewards/chest/FloatingChestBoxPanel.h"
#include "rewards/chest/WatchVideoPanel.h"
#include "world/taps/Tap.h"

namespace velmora {

void Floating_Chest_Box::Awake() {
    Tap::onFloatingChestBoxTap.Add(this, &Floating_Chest_Box::OnFloatingChestBoxTap);
    FloatingChestBoxPanel::onSuccess.Add(this, &Floating_Chest_Box::Hide);
    FloatingChestBoxPanel::onDiscard.Add(this, &Floating_Chest_Box::Hide);
    WatchVideoPanel::onDiscard.Add(this, &Floating_Chest_Box::Hide);
}

void Floating_Chest_Box::InitializeBoostContent(std::shared_ptr<FloatingChestBoxOrder::Data> chestOrderData,
                                                std::shared_ptr<StructuresData> structureData) {
    orderData = std::move(chestOrderData);
    content = std::move(structureData);
}

void Floating_Chest_Box::Show() {
    GetObject().SetActive(true);
}

void Floating_Chest_Box::OnConfirmedWatchRewardedVideo(bool isFree, std::function<void(bool)> callback) {
    successCallback = std::move(callback);
    if (isFree) return OnRewardedVideoWatched(true);
    // The chest may be gone when the video ends, so it is held by a reference that is tested; the
    // answer is then dropped.
    AdManager::Instance->ShowRewardedVideo([chest = engine::Ref(this)](bool isSuccess) {
        if (chest) chest->OnRewardedVideoWatched(isSuccess);
    });
}

// By a copy, for the callback may ask this chest for another video and so replace itself.
void Floating_Chest_Box::OnRewardedVideoWatched(bool isSuccess) {
    if (const auto callback = successCallback) callback(isSuccess);
}

void Floating_Chest_Box::OnFloatingChestBoxTap(engine::Object* obj) {
    // The tap event is shared, so each chest checks that it was the object tapped. One without an
    // order stays silent, since the windows read orderData unchecked.
    if (obj == &GetObject() && orderData) onShowConfirm(*this);
}

}  // namespace velmora
