/*
 * Shows the staff roster in two groups, owned and undiscovered, and a badge for video chests that
 * are ready. Awake sorts the design rows once; each world spawn and each newly joined member then
 * rebuilds the cards from that order, while level-ups, loot boxes and opening the window only
 * refresh the existing ones. The badge depends on the shop panel, which arrives through an event,
 * and is worked out again when a countdown or cooldown changes.
 */
#include "progression/staff/StaffPanel.h"

#include "core/design/Database.h"
#include "core/save/PlayerSave.h"
#include "core/startup/GameController.h"
#include "devtools/cheats/DebugPanel.h"
#include "guests/staff/Staff.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "progression/staff/StaffContent.h"
#include "progression/tutorial/TutorialManager.h"
#include "rewards/lootbox/LootBoxPanel.h"
#include "shop/panel/IAPPanel.h"
#include "shop/tiles/IAPContent.h"
#include "ui/hud/SmallNotification.h"
#include "ui/panels/UI_Panel.h"
#include "ui/widgets/Children.h"

namespace velmora {
namespace {

// Of the steps that follow the tutorial.
constexpr int kIntroduceStaffStep = 1;

bool IsReadyVideoChest(const IAPContentData& product) {
    if (product.StoreType != IAPContentRewardData::StoreType::Chest) return false;
    if (product.PurchaseType != IAPContentRewardData::PurchaseType::WatchVideo) return false;
    const auto cooldown = Saved().iapCooldownInventory.GetData(product.UID);
    // A chest with no cooldown entry counts as ready, as does one whose cooldown has ended.
    return !cooldown || cooldown->isCooldownEnd;
}

}  // namespace

void StaffPanel::Awake() {
    // Has to run before the first rebuild, which takes its cards from this sorted list.
    SortRoster();
    OnDisableStaffChanged();

    GameController::onWorldSpawned.Add(this, &StaffPanel::RebuildRoster);
    Staff::onInitialize.Add(this, &StaffPanel::RegisterFigure);
    StaffInventory::onUnlocked.Add(this, &StaffPanel::OnUnlocked);
    StaffInventory::onLevelUp.Add(this, &StaffPanel::OnLevelUp);
    // The lambda is needed because a member pointer would lose the default argument that stands
    // for all cards.
    LootBoxPanel::onSuccess.Add(this, [this] { RefreshObjectsVisualize(); });
    DebugPanel::onDisableStaffChanged.Add(this, &StaffPanel::OnDisableStaffChanged);
    IAPPanel::onInitialized.Add(this, [this](IAPController&, IAPPanel& shop) {
        iapPanel = shop;
        RefreshBadge();
    });
    IAPCountdownInventory::onAdded.Add(this, &StaffPanel::RefreshBadge);
    IAPCooldownInventory::onAdded.Add(this, &StaffPanel::RefreshBadge);
    IAPCooldownInventory::onCooldownFinish.Add(this, &StaffPanel::RefreshBadge);
    TutorialManager::onAfterTutorialProcess.Add(this, [this](int step, const std::string&, const std::string&) {
        if (step != kIntroduceStaffStep) return;
        // Hiding comes first; in the other order this window would be closed along with the rest.
        UI_Panel::HideAll();
        uiPanel->Show();
    });
    uiPanel->OnTurnOn.Add(this, &StaffPanel::OnOpened);
    btnIAPChest->onClick.Add(this, &StaffPanel::OnChestTap);
}

// The order is settled once, so that cards do not change places with the language.
void StaffPanel::SortRoster() {
    // Legendary members are left out here and so get no card in either group.
    std::ranges::copy_if(Design().data.staffData, std::back_inserter(staffDatas),
                         [](const auto& staff) { return staff->rarity != RarityType::Type::legendary; });
    // Pairs compare by rarity first, in enum order, and by name only within the same rarity.
    std::ranges::sort(staffDatas, {},
                      [](const auto& staff) { return std::pair(staff->rarity, staff->m_displayName()); });
}

void StaffPanel::RebuildRoster() {
    if (Tuning().isNotUseStaffSystem) return;

    for (auto* cards : {&activeStaffContents, &undiscoveredStaffContents}) {
        // Each list is emptied before its cards are destroyed, so a later refresh cannot reach a
        // card that is going away.
        for (const auto& card : std::exchange(*cards, {})) {
            card->GetObject().SetActive(false);
            card->GetObject().Destroy();
        }
    }
    for (const auto& staff : staffDatas) {
        if (!staff->isUse) continue;
        // Ownership picks both the parent object and the list, and the two must agree. Cards are
        // added in roster order, so each group stays sorted.
        const bool isOwned = IsStaffActive(staff->uniqueID);
        auto& card = engine::Instantiate<StaffContent>(objStaffContentPrefab,
                                                       isOwned ? *parentActiveStaff : *parentUndiscoveredStaff);
        card.GetObject().name = "card" + staff->uniqueID;
        card.Initialize(staff);
        (isOwned ? activeStaffContents : undiscoveredStaffContents).emplace_back(card);
    }
    SetAllActive(objsActiveStaff, !activeStaffContents.empty());
    SetAllActive(objsUndiscoveredStaff, !undiscoveredStaffContents.empty());
    onInitialized();
}

void StaffPanel::RefreshObjectsVisualize(std::string_view uid) {
    for (const auto* cards : {&activeStaffContents, &undiscoveredStaffContents}) {
        for (const auto& card : *cards) {
            // An empty uid refreshes every card; otherwise only the member's own card is redrawn.
            if (uid.empty() || card->staffData->uniqueID == uid) card->Refresh();
        }
    }
}

bool StaffPanel::IsStaffActive(std::string_view uid) const {
    return Saved().staffInventory.GetData(uid) != nullptr;
}

void StaffPanel::RegisterFigure(Staff& figure) {
    const auto entry = Saved().staffInventory.GetData(figure.staffData->uniqueID);
    // A figure without a save entry is told that it is neither owned nor ready to tap.
    figure.Show(entry != nullptr, entry && entry->isReadyToTap);
}

void StaffPanel::OnUnlocked(const std::string& uid) {
    onStaffUnlock(uid);
    // A refresh would not be enough: the member's card has to move from the undiscovered group to
    // the owned one.
    RebuildRoster();
}

void StaffPanel::OnLevelUp(const std::string& uid, int lv) {
    const auto staff = Design().GetStaffData(uid);
    // Only a member with this buff changes the limit kept in the save, which is overwritten with
    // the value from the row of its new level.
    if (staff && staff->Buff_Type == StaffBuffType::Type::AllStaffUpgradableToLv) {
        Saved().maxStaffLevel = staff->GetCurrentLvData(lv).GetBuffParameter1Int();
    }
    RefreshObjectsVisualize(uid);
}

void StaffPanel::OnDisableStaffChanged() {
    objStaffGroup->SetActive(!Tuning().isNotUseStaffSystem);
}

void StaffPanel::OnOpened() {
    // The exchange sets the flag and returns its old value, so only the first opening counts. That
    // opening is used up even if the bundle is already bought and no offer appears.
    const bool isFirstTime = !std::exchange(Saved().isStaffPanelOpened, true);
    if (isFirstTime && !Saved().iapBundleBoughtInventory.IsBoughtBundle(targetToShowIAP)) {
        onForceShowIAPOffer(targetToShowIAP);
    }
    // Card counts may have changed while the window was closed, so all cards are redrawn.
    RefreshObjectsVisualize();
}

void StaffPanel::RefreshBadge() {
    // Without the shop panel there are no tiles to check. Its arrival calls this again.
    if (!iapPanel) return smallNotification->SetNotification(false);

    // The chests are open to everybody who can see this window.
    SetAllActive(objsLocked, false);
    txtUnlockAtLv->SetText(engine::Term("txt_panel_staff_banner_unlock_at_lv_00", {{"UNLOCK_AT_LV", 0}}));
    // One ready chest is enough to light the badge; empty tiles are skipped.
    smallNotification->SetNotification(std::ranges::any_of(iapPanel->m_iapContents(), [](const auto& tile) {
        return tile && IsReadyVideoChest(*tile->GetIAPContentData());
    }));
}

void StaffPanel::OnChestTap() {
    // Without a connection nothing else happens: the window stays open and the badge stays as it
    // was.
    if (!VideoOffer::RequireInternet()) return;
    // Turned off by the tap itself, until a shop event has RefreshBadge work it out again.
    smallNotification->SetNotification(false);
    uiPanel->Hide();
    onGoToIAPChestTap();
}

void StaffPanel::StaffSpecificPanelOnIAPShopChestTap() {
    // Only closes this window; unlike OnChestTap it raises no event of its own.
    uiPanel->Hide();
}

}  // namespace velmora
