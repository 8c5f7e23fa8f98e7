/*
 * Recounts the badges and shows or hides feature buttons according to the save, the tuning flags
 * and the tutorial. FollowBadges ties the refreshes to events that can change their inputs, and
 * OnWorldSpawned runs several of them as well. A refresh reads its inputs at the moment of the
 * call, so a new input needs an event of its own here or the button keeps its old look. The
 * upgrade count is the deferred one: requests set a flag, and LateUpdate does the work.
 */
#include "core/Data.h"
#include "core/GameDataController.h"
#include "core/design/Database.h"
#include "core/save/PlayerSave.h"
#include "devtools/cheats/DebugPanel.h"
#include "platform/ui/Button.h"
#include "progression/quests/QuestPanel.h"
#include "progression/skins/SkinsPanel.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/upgrades/InvestButton.h"
#include "progression/upgrades/UpgradePanel.h"
#include "rewards/boosters/CoinBoosterPanel.h"
#include "shop/offers/IAPInfoPanel.h"
#include "shop/panel/IAPPanel.h"
#include "ui/hud/SmallNotification.h"
#include "ui/hud/UI_MainMenu.h"
#include "world/World.h"

namespace velmora {
namespace {

// Considers the first catalogue row that is a chest paid for by watching a video. Without such a
// row the answer is false.
bool IsFreeChestReady() {
    const auto& catalogue = Design().data.iapData.iapContents;
    const auto chest = std::ranges::find_if(catalogue, [](const auto& row) {
        return row->StoreType == IAPContentRewardData::StoreType::Chest &&
               row->PurchaseType == IAPContentRewardData::PurchaseType::WatchVideo;
    });
    if (chest == catalogue.end()) return false;
    const auto cooldown = Saved().iapCooldownInventory.GetData((*chest)->UID);
    // No cooldown record means ready. A record is ready by its flag or by its timer, so a timer at
    // 0 counts even while the flag is still false.
    return !cooldown || cooldown->isCooldownEnd || cooldown->timer <= 0;
}

}  // namespace

void UI_MainMenu::FollowBadges() {
    UnseenInventory::UnseenInventoryData::onAdd.Add(this, &UI_MainMenu::RefreshUpgradeNotification);
    InvestButton::onInvestUpgrade.Add(this, &UI_MainMenu::RefreshUpgradeNotification);

    IAPPanel::onInitialized.Add(this, &UI_MainMenu::RefreshShopBadge);
    IAPInfoPanel::onBought.Add(this, &UI_MainMenu::RefreshShopBadge);

    CoinBoosterPanel::onCoinBoosterMultiplierValueChange.Add(this, &UI_MainMenu::RefreshCoinBoosterBadge);
    GameDataController::onAppUnpause.Add(this, &UI_MainMenu::RefreshCoinBoosterBadge);
    TutorialManager::onTutorialStart.Add(this, &UI_MainMenu::RefreshCoinBoosterBadge);
    TutorialManager::onTuturialDone.Add(this, &UI_MainMenu::RefreshCoinBoosterBadge);

    IAPPanel::onInitialized.Add(this, &UI_MainMenu::RefreshStaffButton);
    IAPCountdownInventory::onAdded.Add(this, &UI_MainMenu::RefreshStaffButton);
    IAPCooldownInventory::onCooldownFinish.Add(this, &UI_MainMenu::RefreshStaffButton);
    GameDataController::onAppUnpause.Add(this, &UI_MainMenu::RefreshStaffButton);
    TutorialManager::onTutorialStart.Add(this, &UI_MainMenu::RefreshStaffButton);
    TutorialManager::onTuturialDone.Add(this, &UI_MainMenu::RefreshStaffButton);
    DebugPanel::onDisableStaffChanged.Add(this, &UI_MainMenu::RefreshStaffButton);

    SkinsPanel::onUnlocked.Add(this, &UI_MainMenu::RefreshSkinBadge);
    TutorialManager::onTuturialDone.Add(this, &UI_MainMenu::RefreshSkinButton);
    DebugPanel::onDisableSkinChanged.Add(this, &UI_MainMenu::RefreshSkinButton);

    QuestPanel::onQuestStateChanged.Add(this, [this](bool /*isComplete*/, bool isSeen) {
        RefreshQuestButton();
        // The dot depends on isSeen alone: a state the player has already seen puts it out,
        // whether or not the quest is complete.
        smallNotificationQuest->SetNotification(!isSeen);
    });
}

void UI_MainMenu::LateUpdate() {
    // The flag is cleared before counting, so a request raised during the count is kept for the
    // next frame. Ten coin changes in one frame cost one count.
    if (std::exchange(tryRefreshUpgrade, false)) {
        smallNotificationUpgrade->SetCount(upgradePanel->GetAvailableInvestmentCount());
    }
}

void UI_MainMenu::RefreshShopBadge() {
    smallNotificationIAP->SetCount(Saved().unseenInventory.notificationsIAP.GetUnseenCount());
}

void UI_MainMenu::RefreshCoinBoosterBadge() {
    smallNotificationCoinBooster->SetCount(Saved().unseenInventory.notificationsCoinBooster.GetUnseenCount());
}

void UI_MainMenu::RefreshSkinBadge() {
    SkinsInventory& skins = Saved().skinsInventory;
    // Marking comes before counting, so that what is marked here is left out of the number.
    // Without a world the save is counted as it stands.
    if (world) skins.SeenSkin(world->GetNonSkinsStructures());
    smallNotificationSkin->SetCount(skins.GetUnseenCount());
    objSkinLocked->SetActive(false);
}

void UI_MainMenu::RefreshSkinButton() {
    btnSkin->GetObject().SetActive(!TutorialManager::inTutorial && !Tuning().isNotUseSkinSystem);
}

void UI_MainMenu::RefreshQuestButton() {
    btnQuest->GetObject().SetActive(Save().IsQuestUnlocked());
}

void UI_MainMenu::RefreshStaffButton() {
    const bool isUnlocked = !TutorialManager::inTutorial && Save().IsStaffUnlocked();
    // With the staff system in use there are three cases: hidden during the tutorial, visible
    // under the locker while staff is not unlocked, and visible without it afterwards. In the
    // middle case a tap brings up the hint.
    btnStaff->GetObject().SetActive(!TutorialManager::inTutorial && !Tuning().isNotUseStaffSystem);
    staffLocker->SetActive(!isUnlocked);
    if (isUnlocked) {
        // A stopped hint routine no longer reaches its own last line, so the hint has to be hidden
        // by hand here.
        Stop(timer_staffInfo);
        staffLockInfo->SetActive(false);
    }
    // The catalogue is not searched while staff is locked. No count is passed, so the dot shows
    // "!".
    smallNotificationStaff->SetNotification(isUnlocked && IsFreeChestReady());
}

}  // namespace velmora
