/*
 * Prices, buys and upgrades a structure, and decides how it looks while unplaced, for sale or
 * built. OnPurchase pays from the matching wallet and hands over to SuccessPurchase, which goes
 * through Upgrading for the save and the level's reward. Upgrading also calls
 * LevelCheckingVisualize, which turns CurrentLook into active objects, price tag, base and gift.
 */
#include "world/structures/Structures.h"

#include "core/Data.h"
#include "core/design/Database.h"
#include "core/save/PlayerSave.h"
#include "platform/render/Collider.h"
#include "platform/scene/Log.h"
#include "progression/upgrades/UpgradeButton.h"
#include "world/islands/Condition.h"
#include "world/structures/PurchaseMe.h"
#include "world/structures/StructuresData.h"
#include "world/structures/Structures_Base.h"

namespace velmora {

SuperBigFloat Structures::m_NextLevelUpgradeCost() const {
    // A locked structure is priced by its current row, an unlocked one by the next. With no next
    // row, the current row's price is returned.
    const StructureLevelData* next = IsLock() ? nullptr : structuresData->GetNextLevel();
    const StructureLevelData& row = next ? *next : structuresData->CurrentLevel();
    const SuperBigFloat& price =
        structuresData->IsHardCurrencyCost() ? row.upgradeCostHardCurrency : row.upgradeCostSoftCurrency;
    const float discount =
        Design().UpgradeCostReduceByManager(Uid()) + Design().GetCurrentStaffStructuresUpgradeCostReduce(Uid());
    // The two reductions add up and are capped at 1, so the factor doesn't go below zero: 0.3 and
    // 0.2 leave half the price, 0.8 and 0.5 leave nothing.
    return price.Multiply(1 - std::min(discount, 1.0f));
}

void Structures::OnPurchase() {
    if (!IsLock()) return;
    const bool isGems = structuresData->IsHardCurrencyCost();
    Currency& wallet = isGems ? Saved().hardCurrency : Saved().softCurrency;
    // For a structure unlocked at start the test stops before Spend, so the wallet isn't touched.
    if (isUnlockedAtStart || wallet.Spend(m_NextLevelUpgradeCost())) {
        SuccessPurchase();
    } else {
        engine::Log::Info("OnPurchase >> {} Currency Not enough", isGems ? "Hard" : "Soft");
    }
}

void Structures::SuccessPurchase() {
    // An unbuilt structure stands at its first row, so saving its level is what builds it.
    Upgrading(ScreenPosition(), nullptr);
    structuresData->Unlock();
    onPurchaseSuccess(Uid());
    if (centerPointFocus) onStructureUnlock(*centerPointFocus);
}

void Structures::Upgrading(engine::Vec3 rewardPos, UpgradeButton* upgradeButton) {
    // The save comes first because CurrentLook, reached through LevelCheckingVisualize, reads it.
    Saved().inventorySaveStructures.UpdateStructureSaveData(*structuresData);
    RefreshSeatsByCapacity();
    LevelCheckingVisualize();
    RefreshQueueText();

    const StructureLevelData& row = structuresData->CurrentLevel();
    if (row.TargetRewardType == StructuresRewardType::Type::HardCurrency) {
        const SuperBigFloat gems = row.TargetRewardAmount;
        Save().GiveMeHardCurrency(gems, true);
        onRewardSendPosition(rewardPos, gems, CurrencyType::hard, false, 0);
    }
    if (upgradeButton && row.TargetRewardType != StructuresRewardType::Type::None) {
        upgradeButton->FireFlashEffect(row.TargetRewardType);
    }
}

void Structures::ReSyncUnlock() {
    if (!IsLock()) structuresData->ReSyncUnlock();
}

Structures::Look Structures::CurrentLook() const {
    const InventorySaveStructures& saved = Saved().inventorySaveStructures;
    // A bridge counts as built along with the structure it comes with, even while its own lock is
    // still on, unless that structure is an ad one.
    const bool isLinked = structuresData->isBridge && saved.IsStructureBuilt(ComesWith()) &&
                          !Design().GetStructuresData(ComesWith())->isAd;
    if (isLinked || !IsLock()) return Look::built;
    return saved.GetStructureSaveData(Uid()) ? Look::forSale : Look::notPlaced;
}

void Structures::LevelCheckingVisualize() {
    const Look look = CurrentLook();
    const bool isBuilt = look == Look::built;
    isReadyToBuy = look == Look::forSale;

    mainObject->SetActive(isBuilt);
    if (objInactive) objInactive->SetActive(!isBuilt);
    if (objPathActive) objPathActive->SetActive(isBuilt);
    if (tapBoostCollider) tapBoostCollider->SetEnabled(isBuilt);
    if (purchaseMe) RefreshPriceTag();
    RefreshBaseBySkins();
    RefreshGiftObject();
    condition->RefreshUnlockState(Uid());

    // A gift timer already going is left alone, as a restart would roll a new multiplier. IsLock
    // is asked again because a linked bridge can look built while locked.
    if (!giftRoutine && !IsLock() && structuresData->IsFree()) StartFreeStructureEarningTimer();
}

void Structures::RefreshPriceTag() {
    if (isReadyToBuy) {
        using enum PurchaseMe::Payment;
        const auto payment = isUnlockedAtStart ? free : structuresData->IsHardCurrencyCost() ? gems : coins;
        purchaseMe->SetPrice(m_NextLevelUpgradeCost(), payment, structuresData->icon);
    }
    // Called even when not for sale, so that a bought structure's offer is withdrawn.
    purchaseMe->SetOffered(isReadyToBuy && structuresData->IsPurchasable());
}

void Structures::RefreshSeatsByCapacity() {
    if (!Tuning().isHideSeatMatchCapacity) return;
    const int capacity = structuresData->Capacity();
    // With capacity 3 and five seats, indices 0 to 2 show while 3 and 4 hide.
    for (int i = 0; i < std::ssize(seatsForCapacity); ++i) seatsForCapacity[i]->SetActive(i < capacity);
}

void Structures::RefreshBaseBySkins() {
    const auto skin = structuresData->WornSkin();
    structures_Base->UseThisBase(!skin || !skin->data.isReplaceBase);
}

}  // namespace velmora
