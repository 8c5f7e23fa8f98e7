/*
 * Turns what the upgrade window shows into a ranked list of purchases, without changing the game.
 * A card or investment becomes an offer with a cost in coins and a gain in coins a second, both
 * plain doubles so that they can be divided and compared. The gain starts from the income of the
 * structure concerned, or of the park, and is scaled by the share that the purchase would add. The
 * sort then puts first what pays for itself soonest.
 */
#include "app/bot/Purchase.h"

#include "core/Data.h"
#include "core/design/Database.h"
#include "core/save/PlayerSave.h"
#include "progression/upgrades/UpgradeButton.h"
#include "progression/upgrades/UpgradePanel.h"
#include "world/World.h"
#include "world/structures/Structures.h"
#include "world/structures/StructuresData.h"

namespace velmora::bot {
namespace {

using Kind = Purchase::Kind;
using Milestone = StructuresRewardType::Type;

// A new attraction is wanted for more than its first ticket: this share of the park's income is added to its worth.
constexpr double kNoveltyShare = 0.5;
// What a longer queue, gems or a milestone for another ride seem to add to a structure.
constexpr double kSmallPerkShare = 0.1;

double Number(const SuperBigFloat& amount) {
    // The notation counts thousands: a value of 2.5 with notation 2 is 2,500,000.
    return amount.value * std::pow(1000.0, amount.notation);
}

double IncomeOf(const StructuresData& row) {
    // A full run's tickets over its duration: 10 coins for 6 guests in 30 seconds are 2 coins a
    // second, before the idle multiplier.
    return Number(row.TicketPrice()) * row.Capacity() / row.Duration() * Tuning().idleMultiplier;
}

// The next level's own step, and its part of the milestone that it leads to.
double LevelShare(const StructuresData& row) {
    const StructureLevelData& now = row.CurrentLevel();
    // The next level is read untested, so call this only for a row that has one. A ticket that
    // goes from 100 to 110 gives a step of 0.1.
    const double step = Number(row.GetNextLevel()->ticketPrice) / Number(now.ticketPrice) - 1;

    double prize = kSmallPerkShare;
    const Milestone type = row.GetNextTargetLevelRewardType();
    if (type == Milestone::TicketPrice && row.GetNextTargetRewardStructureId() == row.uniqueID) {
        // The reward is a factor, so 2 adds the ticket once more and counts as 1.
        prize = row.GetNextTargetLevelRewardAmount() - 1;
    } else if (type == Milestone::Capacity) {
        prize = row.GetNextTargetLevelRewardAmount() / static_cast<float>(row.Capacity());
    }
    // The milestone's prize is spread over the levels still to buy: a prize of 1 that is 10 levels
    // away adds 0.1. The floor of 1 keeps the divisor positive.
    return step + prize / std::max(row.GetNextRewardAtLevel() - now.thisLevel, 1);
}

void AddOffersOf(const UpgradeButton& card, double parkIncome, std::vector<Purchase>& offers) {
    const Structures& structure = *card.structures;
    const StructuresData& row = *card.structuresData;
    // Offers are weighed in coins, so a structure priced in hard currency is left out, its manager
    // too.
    if (row.IsHardCurrencyCost()) return;

    if (structure.IsLock()) {
        if (!card.IsReadyToBuy() || card.IsPremium() || !row.IsPurchasable()) return;
        // With a park income of 100, a ride that would earn 20 is worth 70.
        offers.push_back({Kind::Build, row.uniqueID, Number(structure.m_NextLevelUpgradeCost()),
                          IncomeOf(row) + kNoveltyShare * parkIncome});
        return;
    }
    // At the top level there is no next one, but the manager may still be for sale.
    if (row.GetNextLevel()) {
        offers.push_back(
            {Kind::Level, row.uniqueID, Number(structure.m_NextLevelUpgradeCost()), IncomeOf(row) * LevelShare(row)});
    }
    // A manager is valued at the structure's whole income, as if it earned nothing without one.
    const auto manager = Design().data.structureManagerData.GetData(row.uniqueID);
    if (manager && !structure.IsManagerHired()) {
        offers.push_back({Kind::Manager, row.uniqueID, Number(manager->Soft_Currency_Required), IncomeOf(row)});
    }
}

Purchase InvestmentOffer(const std::string& id, double parkIncome) {
    using enum StructureInvestmentData::EffectType;
    const auto row = FindRow(Design().data.investmentData.data, &StructureInvestmentData::Data::Id, id);
    const auto target = Design().GetStructuresData(row->TargetStructure);

    double share = kSmallPerkShare;
    if (row->Type == IncomeBoost) share = row->EffectAmount - 1;
    if (row->Type == RideCapacity && target) share = row->EffectAmount / static_cast<float>(target->Capacity());
    // An investment without a target structure applies its share to the income of the whole park.
    return {Kind::Investment, id, Number(row->Cost), share * (target ? IncomeOf(*target) : parkIncome)};
}

}  // namespace

double Purchase::ShareOfWallet() const {
    return cost / Number(Saved().softCurrency);
}

std::vector<Purchase> OffersBestFirst(const World& world, const UpgradePanel& window) {
    const double income = Number(world.GetIdleEarning(true));
    std::vector<Purchase> offers;
    for (const auto& list : {window.parentCurrentAttractions, window.parentAttractions}) {
        for (const auto& card : list->Children()) {
            if (const auto* button = card->Get<UpgradeButton>()) AddOffersOf(*button, income, offers);
        }
    }
    for (const auto& card : window.parentInvestment->Children()) {
        if (card->IsActiveSelf()) offers.push_back(InvestmentOffer(card->name, income));
    }

    const double coins = Number(Saved().softCurrency);
    std::ranges::stable_sort(offers, {}, [&](const Purchase& offer) {
        // The wait for the missing coins plus the time to earn the cost back. With 400 coins and
        // an income of 10, an offer that costs 1000 and gains 20 scores 60 + 50 = 110 seconds.
        // Ties keep the order of the cards.
        return std::max(offer.cost - coins, 0.0) / income + offer.cost / offer.gain;
    });
    return offers;
}

}  // namespace velmora::bot
