#pragma once

#include "core/design/ObjectData.h"
#include "core/design/RarityType.h"

namespace velmora {

// What each loot box can hold: a range of cards per rarity, bonus cards for a fourth staff member, and hearts.
struct LootBoxData {
    struct Data {
        bool isUse = false;
        RarityType::Type rarity = RarityType::Type::common;
        std::string uid;
        float BonusCardCount = 0;
        float BonusCommonChance = 0;  // relative weights of the bonus member's rarity
        float BonusRareChance = 0;
        float BonusEpicChance = 0;
        float NormalCommonMin = 0;
        float NormalCommonMax = 0;
        float NormalRareMin = 0;
        float NormalRareMax = 0;
        float NormalEpicMin = 0;
        float NormalEpicMax = 0;
        float HeartMin = 0;
        float HeartMax = 0;

        std::string m_name() const;
        std::string m_Description() const;

        void Fields(engine::Record& r);
    };

    Rows<Data> data;

    void Fields(engine::Record& r);
};

}  // namespace velmora
