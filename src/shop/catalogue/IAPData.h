#pragma once

#include "core/design/ObjectData.h"

namespace velmora {

// Where a product is shown and how it is paid.
struct IAPContentRewardData {
    enum class StoreType { Gem, Coin, BundlePack, Booster, Chest, NoAds };
    enum class BundleType { Popular, EventSeason, SpecialOffers, DailyDeals };
    enum class PurchaseType { IAP, Gem, WatchVideo };
};

// One product of the shop: its price, its limits and what it grants. Only `IsHot` is written during play.
struct IAPContentData {
    bool Use = false;
    std::string UID;
    std::string LinkStructures;  // the structure that this product unlocks or repairs
    std::string Name;
    IAPContentRewardData::BundleType BundleType = IAPContentRewardData::BundleType::Popular;
    IAPContentRewardData::StoreType StoreType = IAPContentRewardData::StoreType::Gem;
    IAPContentRewardData::PurchaseType PurchaseType = IAPContentRewardData::PurchaseType::IAP;
    std::string PurchaseCost;  // gems, or the price shown until the store answers
    int TimesValue = 0;
    std::string Sku;
    bool IsConsumable = false;
    float ShowTimer = 0;  // seconds on offer; 0 is for ever
    int Amount = 0;       // purchases before the cooldown; 0 is no limit
    float CooldownTimer = 0;
    int Rarity = 0;
    bool IsOneTimeDeal = false;
    bool IsMostPopular = false;
    bool IsHot = false;
    float CoinReward = 0;  // for coin packs ("SP01..") seconds of idle income
    float GemReward = 0;
    float HeartReward = 0;
    std::string ChestReward;
    std::string BoosterReward;
    int BoosterRewardAmount = 0;
    std::string StructureReward;
    std::string StaffReward;
    std::string CoinDescription;
    std::string GemDescription;
    std::string HeartDescription;
    std::string ChestDescription;
    std::string BoosterDescription;
    std::string StructureDescription;
    std::string StaffDescription;

    std::string m_Name() const;
    std::string m_Description() const;
    std::string m_DescriptionShort1() const;
    std::string m_CoinDescription() const;
    std::string m_GemDescription() const;
    std::string m_HeartDescription() const;
    std::string m_ChestDescription() const;
    std::string m_BoosterDescription() const;
    std::string m_StructureDescription() const;
    std::string m_StaffDescription() const;

    void Fields(engine::Record& r);
};

// The catalogue, in the order of the shop's tiles. Look-ups give the first match, in use or not.
struct IAPData {
    Rows<IAPContentData> iapContents;

    std::shared_ptr<IAPContentData> GetIAPContentData(std::string_view uid) const;
    // The chest row that sells this loot box.
    std::shared_ptr<IAPContentData> GetIAPContentDataByLootBoxReward(std::string_view lootBoxRewardUID) const;
    std::shared_ptr<IAPContentData> GetIAPContentDataByStructuresReward(std::string_view structuresRewardUID) const;
    bool IsSpecificStaffPremium(std::string_view uid) const;

    void Fields(engine::Record& r);
};

// The art of the catalogue row with the same uid.
struct IAPRewardData : ObjectData {
    std::string iconChestClose;
    std::string iconChestOpen;
    std::string videoClip;  // an animation that the offer window plays instead of the icon

    void Fields(engine::Record& r);
};

}  // namespace velmora
