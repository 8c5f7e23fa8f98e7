#pragma once

#include <string>
#include <vector>

#include "rewards/lootbox/LootBoxData.h"

namespace velmora {

// What one loot box holds. Rolling only decides; nothing is granted until Grant.
struct LootBoxRoll {
    // The cards of one staff member.
    struct Cards {
        std::string uid;
        int amount = 0;
        bool isNew = false;  // the player did not own the member before this box
        bool isBonus = false;
    };

    std::vector<Cards> cards;  // common, rare, epic, bonus; no member twice
    int hearts = 0;

    // Cards that no staff member can take are left out.
    static LootBoxRoll Of(const LootBoxData::Data& box);

    void Grant() const;
};

}  // namespace velmora
