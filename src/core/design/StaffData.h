#pragma once

#include "core/design/ObjectData.h"
#include "core/design/RarityType.h"
#include "core/numbers/SuperBigFloat.h"

namespace velmora {

// A staff member's skill. P1 to P3 are the buff parameters of the member's level row.
struct StaffBuffType {
    enum class Type {
        None,
        IdleEarnSecondsBonus,                             // P1 seconds on the offline cap
        IncreaseVideoRewardPercent,                       // P1 %
        IncreaseAllStructuresTicketPricePercent,          // P1 %
        IncreaseSpecificStructuresTicketPricePercent,     // P1 % for structure P2
        AllStructuresUpgradeCostReduce,                   // P1 %
        SpecificStructuresUpgradeCostReduce,              // P1 % for structure P2
        AllStaffUpgradableToLv,                           // P1 is the top staff level
        IncreaseFireworksDurationPercent,                 // P1 seconds, despite the name
        IncreaseCoinBoosterDurationPercent,               // P1 %
        IncreaseSoftCurrencyFromFloatingChestBoxPercent,  // P1 %
        TapToGiveSoftCurrencyPeriodOfTime,                // P1 seconds of income every P2 seconds
        TapToGiveHardCurrencyPeriodOfTime,                // P1 gems every P2 seconds
        TapToGiveHeartCurrencyPeriodOfTime,               // P1 hearts every P2 seconds
        TapToGiveCoinBoosterPeriodOfTime,                 // multiplier P1 for P2 seconds every P3 seconds
        TapToGiveFireworksPeriodOfTime,                   // multiplier P1 for P2 seconds every P3 seconds
    };
};

// A staff member: a skill and one row per level. The saved level indexes `datas`, so row 0 is a member who has been
// found but not yet promoted.
struct StaffData : ObjectData {
    struct Data {
        int Level = 0;
        SuperBigFloat UpgradeComponent;  // cards needed to reach this level
        SuperBigFloat UpgradeCostHeart;
        std::string BuffParameter1;
        std::string BuffParameter2;
        std::string BuffParameter3;

        // A parameter that is empty or holds a uid reads as 0.
        float GetBuffParameter1Float() const;
        float GetBuffParameter2Float() const;
        float GetBuffParameter3Float() const;
        int GetBuffParameter1Int() const;
        int GetBuffParameter2Int() const;
        int GetBuffParameter3Int() const;

        void Fields(engine::Record& r);
    };

    bool isUse = false;
    RarityType::Type rarity = RarityType::Type::common;
    StaffBuffType::Type Buff_Type = StaffBuffType::Type::None;
    std::vector<Data> datas;

    // Row 0 for a level outside the table.
    const Data& GetCurrentLvData(int currentLv) const;
    // Null at the top level.
    const Data* GetNextLvData(int currentLv) const;
    bool IsMaxLv(int currentLv) const;
    // Seconds between taps on a member who gives something when tapped.
    float GetCurrentCooldown(int currentLv) const;
    std::string m_Buff_Description() const;

    void Fields(engine::Record& r);
};

}  // namespace velmora
