/*
 * Gives, for each enum of the design data, the list of its names as text. A list holds no enum
 * values, so a name's place, counted from zero, is all that can tie it to an enumerator. Names
 * must therefore stand in the order of the enum, and a new one put in the middle shifts those
 * after it. The arrays are static, so the returned spans stay valid after the call.
 */
#include "core/design/EnumNames.h"

#include "core/design/Database.h"
#include "world/structures/StructureLevelData.h"

namespace velmora {

using Names = std::span<const std::string_view>;

template <>
Names EnumNames<RarityType::Type>() {
    static constexpr std::string_view kNames[] = {"common", "rare", "epic", "legendary"};
    return kNames;
}

// Four of these have a currency row in Database. LootBox and Prestige have none, so the name and
// icon look-ups by reward type give empty text for them.
template <>
Names EnumNames<RewardData::RewardType>() {
    static constexpr std::string_view kNames[] = {"LootBox", "Coin", "Gem", "Prestige", "Heart", "Event"};
    return kNames;
}

// The sixteen names run from None at place 0 to TapToGiveFireworksPeriodOfTime at 15. The two with
// Specific in their name, at places 4 and 6, count for one structure, which the staff level names
// in its second parameter.
template <>
Names EnumNames<StaffBuffType::Type>() {
    static constexpr std::string_view kNames[] = {"None",
                                                  "IdleEarnSecondsBonus",
                                                  "IncreaseVideoRewardPercent",
                                                  "IncreaseAllStructuresTicketPricePercent",
                                                  "IncreaseSpecificStructuresTicketPricePercent",
                                                  "AllStructuresUpgradeCostReduce",
                                                  "SpecificStructuresUpgradeCostReduce",
                                                  "AllStaffUpgradableToLv",
                                                  "IncreaseFireworksDurationPercent",
                                                  "IncreaseCoinBoosterDurationPercent",
                                                  "IncreaseSoftCurrencyFromFloatingChestBoxPercent",
                                                  "TapToGiveSoftCurrencyPeriodOfTime",
                                                  "TapToGiveHardCurrencyPeriodOfTime",
                                                  "TapToGiveHeartCurrencyPeriodOfTime",
                                                  "TapToGiveCoinBoosterPeriodOfTime",
                                                  "TapToGiveFireworksPeriodOfTime"};
    return kNames;
}

// Not interchangeable with the skin effects below, although names recur: Capacity is at place 3
// here and at 1 there, TicketPrice at 1 here and at 2 there.
template <>
Names EnumNames<StructuresRewardType::Type>() {
    static constexpr std::string_view kNames[] = {"None",     "TicketPrice", "HardCurrency",   "Capacity",
                                                  "Duration", "QueueCount",  "UnloadFrequency"};
    return kNames;
}

template <>
Names EnumNames<SkinsEffectType::Type>() {
    static constexpr std::string_view kNames[] = {"None", "Capacity", "TicketPrice", "Duration", "Queue"};
    return kNames;
}

// There is no None, so place 0 is a real effect. IncomeBoost amounts are multiplied together,
// while those of the other two are added.
template <>
Names EnumNames<StructureInvestmentData::EffectType>() {
    static constexpr std::string_view kNames[] = {"IncomeBoost", "QueueCapacity", "RideCapacity"};
    return kNames;
}

// LowerUpgradeCost, at place 3, is the one effect that UpgradeCostReduceByManager answers for.
template <>
Names EnumNames<StructureManagerData::Effect_Type>() {
    static constexpr std::string_view kNames[] = {"None", "IncreaseTicketPrice", "IncreaseStructureSpeed",
                                                  "LowerUpgradeCost"};
    return kNames;
}

template <>
Names EnumNames<BoosterContentData::Data::BoosterType>() {
    static constexpr std::string_view kNames[] = {"Coin", "Speed"};
    return kNames;
}

// The entry none sits at place 8 with two tap quests after it. Moving it to the front or the end
// would shift the names around it.
template <>
Names EnumNames<QuestData::Data::QuestType>() {
    static constexpr std::string_view kNames[] = {"structure_Upgrade_General",
                                                  "chest_Open",
                                                  "visitor_Ride_General",
                                                  "visitor_Ride_Structure",
                                                  "coin_Collect_Structure",
                                                  "coin_Collect",
                                                  "structure_Full",
                                                  "emoji_Click",
                                                  "none",
                                                  "structure_Tap_General",
                                                  "structure_Tap_Structure"};
    return kNames;
}

// The first four names match those of the emoji rewards below, place for place, but the enums are
// separate, so a reward added to one does not reach the other.
template <>
Names EnumNames<FloatingChestBoxOrder::Reward>() {
    static constexpr std::string_view kNames[] = {"softCurrency", "hardCurrency", "coinBooster",
                                                  "speedBooster", "extraBoat",    "structureBooster"};
    return kNames;
}

template <>
Names EnumNames<EmojiOrder::Reward>() {
    static constexpr std::string_view kNames[] = {"softCurrency", "hardCurrency", "coinBooster", "speedBooster"};
    return kNames;
}

// Gem is at place 0 here but at 1 among the purchase types and at 2 among the reward types, so a
// number from one enum means nothing in another.
template <>
Names EnumNames<IAPContentRewardData::StoreType>() {
    static constexpr std::string_view kNames[] = {"Gem", "Coin", "BundlePack", "Booster", "Chest", "NoAds"};
    return kNames;
}

template <>
Names EnumNames<IAPContentRewardData::BundleType>() {
    static constexpr std::string_view kNames[] = {"Popular", "EventSeason", "SpecialOffers", "DailyDeals"};
    return kNames;
}

template <>
Names EnumNames<IAPContentRewardData::PurchaseType>() {
    static constexpr std::string_view kNames[] = {"IAP", "Gem", "WatchVideo"};
    return kNames;
}

template <>
Names EnumNames<Event_Achievements_Data::EventType>() {
    static constexpr std::string_view kNames[] = {"vip_Visitor_Ride_Structure", "vip_Coin_Collect_Structure",
                                                  "vip_Visitor_Ride_General_InRow", "vip_Emoji_Click"};
    return kNames;
}

template <>
Names EnumNames<Event_Shop_Data::Category>() {
    static constexpr std::string_view kNames[] = {"popular", "buffs", "consumable", "skins"};
    return kNames;
}

// Here prestige comes first and none second, so place 0 is a real condition, unlike in the lists
// that open with None.
template <>
Names EnumNames<Event_Shop_Level_Data::Condition>() {
    static constexpr std::string_view kNames[] = {"prestige", "none"};
    return kNames;
}

// The uid of a BuffData row is the name of its reward type, so a buff renamed here must be renamed
// in the buff table too, or GetBuffData no longer finds it by that name.
template <>
Names EnumNames<Event_Shop_Level_Data::ShopRewardType>() {
    static constexpr std::string_view kNames[] = {"StructureGiveVipCoinBuff",
                                                  "StructureGiveEventTokenBuff",
                                                  "AdditionalVipGuest",
                                                  "VipGiveStructureSpeedBuff",
                                                  "EventToken",
                                                  "Gem",
                                                  "Booster",
                                                  "StructureSkins"};
    return kNames;
}

}  // namespace velmora
