/*
 * Answers questions about catalogue rows by joining the design data with the player's save.
 * Nothing is cached here, so the answers follow the save as it changes. IsPurchased builds on
 * IsOwned, and the two differ only for daily deals.
 */
#include "shop/catalogue/Products.h"

#include "core/design/Database.h"
#include "core/save/PlayerSave.h"
#include "platform/text/Numbers.h"

namespace velmora::products {

const Rows<IAPContentData>& All() {
    return Design().data.iapData.iapContents;
}

std::shared_ptr<IAPContentData> Find(std::string_view uid) {
    return Design().data.iapData.GetIAPContentData(uid);
}

float CostOf(const IAPContentData& row) {
    // Text that does not parse as a number counts as 0 too.
    return engine::ParseFloat(row.PurchaseCost).value_or(0);
}

bool IsDailyDeal(const IAPContentData& row) {
    return row.BundleType == BundleType::DailyDeals;
}

bool IsOwned(const IAPContentData& row) {
    if (row.StoreType == StoreType::NoAds && Saved().isNoAds) return true;
    if (!row.StructureReward.empty() && Saved().inventorySaveStructures.GetStructureSaveData(row.StructureReward))
        return true;
    // A daily deal's entry among the bought bundles does not make it owned; IsPurchased looks for
    // its running rewards instead.
    return !IsDailyDeal(row) && Saved().iapBundleBoughtInventory.IsBoughtBundle(row.UID);
}

bool IsPurchased(const IAPContentData& row) {
    return IsOwned(row) || (IsDailyDeal(row) && Saved().dailyRewardInventory.GetData(row.UID));
}

bool IsExpired(const IAPContentData& row) {
    const auto clock = Saved().iapCountdownInventory.GetData(row.UID);
    return clock && clock->isExpired;
}

float OfferTimeLeft(std::string_view uid) {
    const auto clock = Saved().iapCountdownInventory.GetData(uid);
    // A timer that has slipped below zero reads as 0: -0.2 gives 0, 12.5 gives 12.5.
    return clock && !clock->isExpired ? std::max(clock->timer, 0.0f) : 0;
}

float CooldownLeft(std::string_view uid) {
    const auto cooldown = Saved().iapCooldownInventory.GetData(uid);
    return cooldown && !cooldown->isCooldownEnd ? std::max(cooldown->timer, 0.0f) : 0;
}

}  // namespace velmora::products
