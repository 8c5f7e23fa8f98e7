#pragma once

#include <string>
#include <vector>

namespace velmora {

struct IAPContentData;

// One thing that a product gives, in the player's language.
struct ProductReward {
    enum class Kind { Staff, Structure, LootBox, Booster, Currency };

    Kind kind = Kind::Currency;
    std::string name;
    std::string description;
    std::string icon{};
    std::string amount{};
    std::string dailyTotal{};
    std::string staffUID{};
    float multiplier = 0;
};

// Staff, structure, loot box, booster, gems, hearts, coins: those that the row has, in that order.
std::vector<ProductReward> RewardsOf(const IAPContentData& row);

// "3x", with a smaller x.
std::string MultiplierText(float multiplier);

}  // namespace velmora
