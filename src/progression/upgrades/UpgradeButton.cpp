/*
 * Sells a build or a level from a structure's card. Initialize ties the card to its structure and
 * subscribes it; a click then goes through OnClickUpgradeButton, which checks the offer, takes the
 * price and hands over to Build or LevelUp. Wallet changes just mark the card stale, and
 * LateUpdate redraws it once however many came in that frame.
 */
#include "progression/upgrades/UpgradeButton.h"

#include "core/GameDataController.h"
#include "core/design/Database.h"
#include "core/save/PlayerSave.h"
#include "devtools/cheats/DebugPanel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "progression/skins/SkinsPanel.h"
#include "ui/panels/UIController.h"
#include "ui/widgets/Children.h"
#include "world/structures/Structures.h"
#include "world/structures/StructuresData.h"

namespace velmora {

void UpgradeButton::Initialize(Structures& structure, bool readyToBuy, bool isForceUnlock) {
    structures = structure;
    structuresData = structure.structuresData;
    // The card that replaces a first-build card is made before Structures::Upgrading runs, when
    // IsLock can still be true, so the panel forces it to count as unlocked.
    isLock = structure.IsLock() && !isForceUnlock;
    isReadyToBuy = readyToBuy;
    GetObject().name = "card" + structure.Uid();
    if (GameDataController::Instance->IsStructuresIsIAP(structure.Uid())) {
        iapContentData = Design().GetIAPContentDataLinkStructures(structure.Uid());
    }

    structuresImage->sprite = structuresData->icon;
    SetAllActive(objsHardCurrencyIcon, structuresData->IsHardCurrencyCost());
    SetAllActive(objsSoftCurrencyIcon, !structuresData->IsHardCurrencyCost());

    if (!isRapidTap) upgradeButton->onClick.Add(this, &UpgradeButton::OnClickUpgradeButton);
    upgradeButtonNotReady->onClick.Add(this, &UpgradeButton::OnClickUpgradeButton);
    if (btnRepair && iapContentData) btnRepair->onClick.Add(this, [this] { onRepairTap(iapContentData->UID); });

    // Not in Awake: a card made while the window is closed sleeps until it opens, yet it drives the HUD's badge.
    SkinsPanel::onPause.Add(this, &UpgradeButton::RefreshWhenSeen);
    Structure_Manager_Effect_Inventory::onValueChange.Add(this, &UpgradeButton::RefreshWhenSeen);
    DebugPanel::onResetSave.Add(this, [this] { RegisterDelegate(false); });
    RegisterDelegate(true);
    RefreshDataToShow();
}

void UpgradeButton::RegisterDelegate(bool isOn) {
    // The exchange returns the previous state, so a repeated call stops here and the handlers are
    // not added twice.
    if (std::exchange(isDelegateRegister, isOn) == isOn) return;
    if (isOn) {
        Saved().softCurrency.onChangeValue.Add(this, &UpgradeButton::OnCoinsChanged);
        Saved().hardCurrency.onChangeValue.Add(this, &UpgradeButton::RefreshWhenSeen);
    } else {
        Saved().softCurrency.onChangeValue.RemoveAll(this);
        Saved().hardCurrency.onChangeValue.RemoveAll(this);
    }
}

void UpgradeButton::LateUpdate() {
    if (isStale) RefreshDataToShow();
}

void UpgradeButton::OnCoinsChanged() {
    // Passing true makes this a check without a purchase.
    if (!isLock && IsCanUpgrade(true)) Saved().unseenInventory.notificationsUpgrade.Add(structures->Uid(), true);
    RefreshWhenSeen();
}

bool UpgradeButton::IsCanUpgrade(bool isNotFireUpgrade) {
    if (!structuresData->GetNextLevel() || !CanAfford()) return false;
    if (isNotFireUpgrade) return true;

    // Copied before the purchase, because a level change redraws the card and ShowNextLevel then
    // overwrites the field with the effect of the level after.
    const auto raised = normalUpgradeFlashEffect;
    OnClickUpgradeButton();
    FireFlashEffect(raised);
    return true;
}

void UpgradeButton::OnClickUpgradeButton() {
    const bool isOnOffer = isReadyToBuy ? MissingRequirement().empty() : structuresData->GetNextLevel() != nullptr;
    if (!isOnOffer) return;

    // A free build is tested first and so leaves the wallet alone. When Spend refuses, the event
    // is raised and nothing is built.
    if (!IsFreeToBuild() && !Wallet().Spend(structures->m_NextLevelUpgradeCost())) {
        onNotEnoughCost(structuresData->IsHardCurrencyCost(), false);
    } else if (isReadyToBuy) {
        Build();
    } else {
        LevelUp();
    }
}

void UpgradeButton::Build() {
    // Read before Upgrading, since the answer depends on IsLock, which building may change.
    const bool isPaid = !IsFreeToBuild();
    // The panel discards this card during the event, but the object lives until the end of the
    // frame, so the lines below can still use its members.
    onButtonStyleChange(*this);
    structures->Upgrading(upgradeButton->GetObject().Position(), this);
    if (isPaid) structures->SuccessPurchase();
    onPurchased();
}

void UpgradeButton::LevelUp() {
    // Raised first, so CurrentLevel below is the level just bought: going from 4 to 5 tests the
    // reward of level 5.
    structuresData->Upgrade();
    structures->Upgrading(upgradeButton->GetObject().Position(), this);
    if (structuresData->CurrentLevel().TargetRewardType == StructuresRewardType::Type::TicketPrice) {
        targetRewardGroupAnim->Show();
    }
}

Currency& UpgradeButton::Wallet() const {
    return structuresData->IsHardCurrencyCost() ? Saved().hardCurrency : Saved().softCurrency;
}

bool UpgradeButton::IsFreeToBuild() const {
    return structures->isUnlockedAtStart && structures->IsLock();
}

bool UpgradeButton::CanAfford() const {
    return Wallet() >= structures->m_NextLevelUpgradeCost();
}

std::string UpgradeButton::MissingRequirement() const {
    const auto condition = Design().data.conditionData.GetData(structures->Uid());
    if (!condition) return {};
    for (const std::string& uid : {condition->Structures_Required_01, condition->Structures_Required_02}) {
        const auto required = Design().GetStructuresData(uid);
        // An unknown uid or a bridge does not block the build. The first unmet requirement is
        // returned, so the second shows up once the first is built.
        if (required && !required->isBridge && !Saved().inventorySaveStructures.IsStructureBuilt(uid)) return uid;
    }
    return {};
}

}  // namespace velmora
