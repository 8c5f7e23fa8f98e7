#pragma once

#include <map>

#include "core/design/BuffData.h"
#include "core/design/ConditionData.h"
#include "core/design/CurrencyData.h"
#include "core/design/RewardData.h"
#include "core/design/StaffData.h"
#include "core/design/Uids.h"
#include "guests/emoji/EmojiOrder.h"
#include "liveops/events/Event_Achievements_Data.h"
#include "liveops/events/Event_Shop_Data.h"
#include "liveops/events/Event_Shop_Level_Data.h"
#include "progression/achievements/Achievements.h"
#include "progression/investments/StructureInvestmentData.h"
#include "progression/quests/QuestData.h"
#include "progression/skins/StructuresSkinsData.h"
#include "rewards/boosters/BoosterData.h"
#include "rewards/chest/FloatingChestBoxOrder.h"
#include "rewards/lootbox/LootBoxData.h"
#include "shop/catalogue/IAPData.h"
#include "world/islands/IslandData.h"
#include "world/managers/StructureManagerData.h"

namespace velmora {

class StructuresData;

// Every design table, and the rules that combine them with the player's save. Look-ups give the first match in table
// order; without one they give null or empty text.
class Database {
public:
    static constexpr const char* NO_AD_PACK_ID = uids::kNoAdsPack;

    struct Data {
        Rows<StructuresData> structuresDatas;
        Rows<IslandData> islandDatas;
        ConditionData conditionData;
        StructureManagerData structureManagerData;
        BoosterData boosterData;
        CurrencyData softCurrencyData;
        CurrencyData hardCurrencyData;
        CurrencyData heartCurrencyData;
        CurrencyData eventCurrencyData;
        QuestSequence questSequence;
        Rows<QuestData> questData;
        Rows<StructuresSkinsData> structuresSkinsDatas;
        IAPData iapData;
        Rows<IAPRewardData> iapRewardDatas;
        Rows<StaffData> staffData;
        LootBoxData lootBoxData;
        Achievements achievements;
        Event_Achievements_Data event_Achievements_Data;
        Event_Shop_Data event_Shop_Data;
        Event_Shop_Level_Data event_Shop_Level_Data;
        Rows<BuffData> buffDatas;
        StructureInvestmentData investmentData;
        FloatingChestBoxOrder floatingChestBoxOrder;
        EmojiOrder emojiOrder;

        void Fields(engine::Record& r);
    };

    Data data;
    std::vector<std::string> structureOrder;  // the upgrade window's order

    void Fields(engine::Record& r);
    // Hands each structure and island its skins. Needed after the tables were read or imported.
    void Link();

    // Look-ups.
    std::shared_ptr<StructuresData> GetStructuresData(std::string_view uid) const;
    std::string GetStructuresName(std::string_view uid) const;
    std::string GetStructuresIcon(std::string_view uid, bool isSquare = false) const;
    std::shared_ptr<StaffData> GetStaffData(std::string_view uid) const;
    std::shared_ptr<LootBoxData::Data> GetLootBoxData(std::string_view uid) const;
    std::shared_ptr<BuffData> GetBuffData(std::string_view buffType) const;
    std::shared_ptr<IAPRewardData> GetIAPRewardData(std::string_view uid) const;
    std::string GetIAPRewardIcon(std::string_view uid) const;
    std::shared_ptr<IAPContentData> GetIAPContentDataLinkStructures(std::string_view uid) const;
    bool IsBoosterAreInIAPShop(std::string_view uid) const;
    std::vector<std::string> GetPremiumStructuresUIDs() const;
    std::shared_ptr<StructuresSkinsData> GetStructuresSkinData(std::string_view uid) const;
    std::string GetStructuresSkinName(std::string_view uid) const;
    std::string GetStructuresSkinIcon(std::string_view uid, bool isSquare = false) const;
    std::string GetStructuresSkinIconSquare(std::string_view uid) const { return GetStructuresSkinIcon(uid, true); }
    std::shared_ptr<StructuresData> GetStructuresSkinStructureData(std::string_view uid) const;
    std::string GetSharedSkinsStructureUID(std::string_view uid) const;
    std::shared_ptr<Event_Shop_Level_Data::Data> GetEventShopData(int rewardId, int lv) const;
    std::string GetCurrencyIcon(RewardData::RewardType rewardType) const;
    std::string GetRewardName(RewardData::RewardType rewardType) const;
    // The name of a currency, product, staff member or skin, told apart by what the uid contains.
    std::string GetRewardName(std::string_view uid) const;

    // The bonuses of the staff that the player owns.
    float GetCurrentStaffIdleEarnMinutesBonus() const;  // seconds, despite the name
    SuperBigFloat GetCurrentStaffIncreaseVideoRewardPercent(const SuperBigFloat& reward) const;
    float GetCurrentStaffTicketPricePercentBonus(std::string_view specificUID) const;      // a fraction
    float GetCurrentStaffStructuresUpgradeCostReduce(std::string_view specificUID) const;  // a fraction
    float GetCurrentStaffIncreaseFireworksDurationPercent(float reward) const;
    float GetSecondCurrentStaffIncreaseFireworksDurationPercent() const;
    float GetCurrentStaffIncreaseCoinBoosterDurationPercent(float reward) const;
    float GetCurrentStaffCoinBonusPercentFromFloatingChest() const;
    SuperBigFloat GetCurrentStaffIncreaseSoftCurrencyFromFloatingChestBoxPercent(const SuperBigFloat& reward) const;

    // Managers, boosters and skins.
    float UpgradeCostReduceByManager(std::string_view uid) const;
    float GetPermanentCoinBooster() const;
    float GetTimeBaseCoinBooster() const;
    float GetStructuresSkinTicketPriceMultiplier() const;

    // The buffs bought in the event shop.
    SuperBigFloat GetStructureGiveVipCoinBuff(const SuperBigFloat& reward) const;
    SuperBigFloat GetStructureGiveEventTokenBuff(const SuperBigFloat& reward) const;
    int GetAdditionalVipGuest() const;
    float GetVipGiveStructureSpeedBuff() const;

    // Investments. The effects are summed up by RefreshInvestmentEffect: after a load and after each purchase.
    void RefreshInvestmentEffect();
    float GetIncomeBoostMultiplier(std::string_view uid) const;
    float GetInvestBoostPlus(StructureInvestmentData::EffectType type, std::string_view uid) const;

    // A random member of that rarity whom a loot box may give; empty when there is none.
    std::string GetStaffByRarity(RarityType::Type rarity) const;
    bool IsPremiumStaffAvailable(std::string_view uid) const;

private:
    using AmountByTarget = std::map<std::string, float, std::less<>>;

    const CurrencyData* GetCurrencyData(RewardData::RewardType rewardType) const;
    float SumStaffParameter(StaffBuffType::Type type, std::string_view specificUID = {}) const;

    AmountByTarget incomeBoostAmount;
    AmountByTarget queueCapacityAmount;
    AmountByTarget rideCapacityAmount;
};

}  // namespace velmora
