/*
 * Shows one staff member in detail and sells the next level. A roster card opens it with that
 * member's inventory entry, a shop offer with a blank one, and both ways meet in Open, which
 * stores the state that Refresh then draws from. LevelUp takes the payment, changes the save,
 * tells the listeners and redraws. An opened loot box or a change of language also redraws the
 * window while it is shown.
 */
#include "progression/staff/StaffSpecificPanel.h"

#include "core/assets/AssetLoader.h"
#include "core/design/Database.h"
#include "core/numbers/AmountText.h"
#include "core/save/PlayerSave.h"
#include "platform/scene/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "progression/staff/StaffContent.h"
#include "progression/staff/StaffSkillText.h"
#include "rewards/lootbox/LootBoxPanel.h"
#include "shop/offers/IAPInfoPanel.h"
#include "shop/tiles/IAPAdditionalDescription.h"
#include "ui/panels/UI_Panel.h"
#include "ui/widgets/Children.h"

namespace velmora {

void StaffSpecificPanel::Awake() {
    btnUpgrade->onClick.Add(this, &StaffSpecificPanel::LevelUp);
    btnUpgradeNotEnough->onClick.Add(this, &StaffSpecificPanel::OnNotEnoughTap);
    btnInfo->onClick.Add(this, [this] { onInfoButtonTap(staffData); });
    StaffContent::onStaffContentTap.Add(this,
                                        [this](const auto& staff, const auto& entry) { Open(staff, entry, false); });
    IAPAdditionalDescription::onStaffInfoTap.Add(this, &StaffSpecificPanel::OpenReadOnly);
    IAPInfoPanel::onStaffInfoTap.Add(this, &StaffSpecificPanel::OpenReadOnly);
    // The window stays open under the box that a refused level-up offers.
    LootBoxPanel::onSuccess.Add(this, [this] {
        if (uiPanel->IsShown()) Refresh();
    });
    engine::Terms::onLanguageChanged.Add(this, [this] {
        if (uiPanel->IsShown() && staffData) Refresh();
    });
}

void StaffSpecificPanel::Open(std::shared_ptr<StaffData> staff, std::shared_ptr<StaffInventory::Data> entry,
                              bool isReadOnly) {
    // All three fields must be set before Refresh, which reads them through currentLv and
    // IsUnlocked. A null entry means a member not yet hired and counts as level 0.
    staffData = std::move(staff);
    m_StaffInventoryData = std::move(entry);
    isHideAllButtons = isReadOnly;
    Refresh();
    uiPanel->Show();
}

void StaffSpecificPanel::OpenReadOnly(const std::string& uid) {
    const auto staff = Design().GetStaffData(uid);
    // An unknown uid leaves before HideLast, so no window is closed without this one taking its
    // place.
    if (!staff) return;
    UI_Panel::HideLast();
    // A blank entry instead of null makes IsUnlocked true, so the locked marks stay off. It is not
    // part of the save.
    Open(staff, std::make_shared<StaffInventory::Data>(), true);
}

// Only the hearts are tested here: the button is offered only while the cards suffice.
void StaffSpecificPanel::LevelUp() {
    const StaffData::Data* next = staffData->GetNextLvData(currentLv());
    if (!next) return;
    if (!IsUnlocked()) {
        // For a member not yet hired the hearts buy the entry itself, at level 0; no cards are
        // taken and no event is raised. The pointer held so far was null, so the entry is fetched
        // again before Refresh reads it.
        if (Saved().heartCurrency.Spend(next->UpgradeCostHeart)) Saved().staffInventory.Add(staffData->uniqueID, 0);
        m_StaffInventoryData = Saved().staffInventory.GetData(staffData->uniqueID);
        return Refresh();
    }
    // Spend is both the test and the payment: when it refuses, cards and level are still
    // untouched.
    if (!Saved().heartCurrency.Spend(next->UpgradeCostHeart)) return onNotEnoughCostTap(staffData);

    Saved().staffCardInventory.Del(staffData->uniqueID, next->UpgradeComponent);
    Saved().staffInventory.IncreaseLv(staffData->uniqueID);
    // The event must follow IncreaseLv, because StaffPopupPanel reads the saved level as the new
    // one: going from 3 to 4, it shows 3 and then 4.
    onUpgradeButtonTap(staffData);
    Refresh();
}

void StaffSpecificPanel::OnNotEnoughTap() {
    // At the top level canUpgrade is false too, so objsNotEnough is shown there as well; this
    // check keeps such a tap from raising the event.
    if (!staffData->IsMaxLv(currentLv())) onNotEnoughCostTap(staffData);
}

void StaffSpecificPanel::Refresh() {
    txtName->SetText(staffData->m_displayName());
    txtDescription->SetText(staffData->m_description());
    txtBonusInfo->SetText(StaffSkillText(*staffData, currentLv()));
    ShowPortrait();
    ShowLevel(currentLv());
    RefreshCardBar();
    SetAllActive(objsLocked, !IsUnlocked());
    RefreshOffer();
}

void StaffSpecificPanel::RefreshCardBar() {
    auto cards = CardProgress::Of(*staffData, currentLv());
    // A read-only view shows no cards held, even if the player owns some.
    if (cards && isHideAllButtons) cards->held = 0;
    ShowCardBar(cards);
    objMax->SetActive(!cards);
}

void StaffSpecificPanel::RefreshOffer() {
    const StaffData::Data* next = staffData->GetNextLvData(currentLv());
    // The order of the tests matters: next is checked before its cost is read and before the card
    // progress is dereferenced. A member without a saved level never counts as upgradeable.
    const bool canUpgrade = next && SavedLv() && Saved().heartCurrency >= next->UpgradeCostHeart &&
                            CardProgress::Of(*staffData, currentLv())->IsEnough();

    if (next) {
        engine::Log::Info("{}'s next level costs {} hearts and {} cards; upgradeable: {}", staffData->uniqueID,
                          AmountText(next->UpgradeCostHeart), AmountText(next->UpgradeComponent), canUpgrade);
    }
    objButtonGroup->SetActive(!isHideAllButtons);
    SetAllActive(objsReadyToUpgrade, canUpgrade);
    SetAllActive(objsNotEnough, !canUpgrade);
    for (const auto& text : txtsUpgradeToLv) {
        text->SetText(next ? engine::Term("txt_panel_staff_specific_next_lv_00", {{"NEXT_LV", next->Level}}) : "");
    }
    for (const auto& text : txtsUpgradeCost) text->SetText(next ? AmountText(next->UpgradeCostHeart) : TopLevelText());
    for (const auto& image : imgsUpgradeCostCurrency) {
        AssetLoader::LoadSprite(Design().GetCurrencyIcon(RewardData::RewardType::Heart), *image);
    }
}

}  // namespace velmora
