#pragma once

#include <string>
#include <vector>

namespace velmora {

class IAPAdditionalDescription;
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
    int currencyType = 0;  // of a currency: 0 gems, 1 coins, 2 hearts
};

// Staff, structure, loot box, booster, gems, hearts, coins: those that the row has, in that order.
std::vector<ProductReward> RewardsOf(const IAPContentData& row);

// Fills a line with the full form and the marks of the reward's kind. A loot box's info mark needs its chest's tile,
// which only the owner knows: see IAPAdditionalDescription::ShowLootBoxType.
void ShowRewardLine(IAPAdditionalDescription& line, const ProductReward& reward);

// "3x", with a smaller x.
std::string MultiplierText(float multiplier);

}  // namespace velmora
