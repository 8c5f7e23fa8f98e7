#pragma once

#include <string>
#include <vector>

namespace velmora {
class UpgradePanel;
class World;
}  // namespace velmora

namespace velmora::bot {

// Something that the upgrade window sells for coins, as a player weighs it.
struct Purchase {
    enum class Kind { Level, Build, Manager, Investment };

    Kind kind;
    std::string uid;  // the structure's, or the investment's
    double cost;
    double gain;  // coins a second

    // Above 1 it cannot be paid for.
    double ShareOfWallet() const;
};

// The first is what to buy next, or to save for: whatever has paid for itself soonest, the wait for its price included.
std::vector<Purchase> OffersBestFirst(const World& world, const UpgradePanel& window);

}  // namespace velmora::bot
