#pragma once

// The catalogue rows that the game knows by name, and where each row stands for this player.

#include "core/design/Uids.h"
#include "shop/catalogue/IAPData.h"

namespace velmora::products {

using StoreType = IAPContentRewardData::StoreType;
using BundleType = IAPContentRewardData::BundleType;
using PurchaseType = IAPContentRewardData::PurchaseType;

using uids::kBigChest;
using uids::kCoinPackPrefix;
using uids::kEventPack;
using uids::kFollowUpPack;
using uids::kPermanentBooster;
using uids::kPreRegistration;
using uids::kStaffPack;
using uids::kStarterPack;
using uids::kTimedNoAds;
using uids::kVideoChest;

inline constexpr int kDailyDealDays = 30;

const Rows<IAPContentData>& All();
std::shared_ptr<IAPContentData> Find(std::string_view uid);

// An empty price reads as 0.
float CostOf(const IAPContentData& row);
bool IsDailyDeal(const IAPContentData& row);

// A one-time product that the player has, or whose structure or no-ads they have by other means.
bool IsOwned(const IAPContentData& row);
// What shows the "purchased" mark: a product that is owned, or a daily deal that is still paying.
bool IsPurchased(const IAPContentData& row);
bool IsExpired(const IAPContentData& row);
// Seconds; 0 when that clock is not running.
float OfferTimeLeft(std::string_view uid);
float CooldownLeft(std::string_view uid);

}  // namespace velmora::products
