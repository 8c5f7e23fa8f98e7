/*
 * Decides what a loot box holds and, as a separate step, pays it out. Of picks one staff member
 * per rarity, rolls the card amounts, draws a possible bonus member from those not yet picked, and
 * rolls the hearts. It only reads the save; Grant is what writes to it.
 */
#include "rewards/lootbox/LootBoxRoll.h"

#include "core/design/Database.h"
#include "core/save/PlayerSave.h"
#include "core/support/Lists.h"
#include "platform/host/Random.h"

namespace velmora {
namespace {

using Rarity = RarityType::Type;

// What a box says about one rarity.
struct Share {
    Rarity rarity;
    float minCards, maxCards, bonusChance;
};
using Shares = std::array<Share, 3>;

Shares SharesOf(const LootBoxData::Data& box) {
    return {{{Rarity::common, box.NormalCommonMin, box.NormalCommonMax, box.BonusCommonChance},
             {Rarity::rare, box.NormalRareMin, box.NormalRareMax, box.BonusRareChance},
             {Rarity::epic, box.NormalEpicMin, box.NormalEpicMax, box.BonusEpicChance}}};
}

// Fractions are cut off before the draw: limits of 2.9 and 5.5 become Range(2, 6).
int WholeNumberBetween(float min, float max) {
    return engine::Random::Range(static_cast<int>(min), static_cast<int>(max) + 1);
}

// Empty when every member that the draw could give has been picked already.
std::string DrawBonusMember(const Shares& shares, const std::vector<std::string>& picked) {
    std::vector<Rarity> chances;
    for (const Share& share : shares) {
        // Each rarity is entered as often as its chance says: chances of 3, 1 and 0 give three
        // commons, one rare and no epic to pick from. The floor of 0 matters because insert takes
        // an unsigned count, and a negative number would turn into a huge one.
        chances.insert(chances.end(), std::max(static_cast<int>(share.bonusChance), 0), share.rarity);
    }
    const auto isEligible = [&](const auto& staff) {
        return staff->isUse && Contains(chances, staff->rarity) && !Contains(picked, staff->uniqueID) &&
               Design().IsPremiumStaffAvailable(staff->uniqueID);
    };
    // The loop below ends only on a member not yet picked, so it must not start when there is
    // none. This also catches an empty list of chances before Pick sees it.
    if (std::ranges::none_of(Design().data.staffData, isEligible)) return {};

    for (;;) {
        // A failed try draws the rarity again too, so one that has run out of members cannot hold
        // up the loop.
        const std::string uid = Design().GetStaffByRarity(engine::Random::Pick(chances));
        if (!uid.empty() && !Contains(picked, uid)) return uid;
    }
}

}  // namespace

LootBoxRoll LootBoxRoll::Of(const LootBoxData::Data& box) {
    LootBoxRoll roll;
    const auto add = [&roll](const std::string& uid, int amount, bool isBonus) {
        if (!uid.empty()) roll.cards.push_back({uid, amount, !Saved().staffInventory.GetData(uid), isBonus});
    };

    // A member is picked for every rarity, and so kept from the bonus, even where the box holds no cards of it.
    const Shares shares = SharesOf(box);
    std::vector<std::string> picked;
    for (const Share& share : shares) {
        picked.push_back(Design().GetStaffByRarity(share.rarity));
        // Both limits must reach 1: a rarity with 0 to 5 cards gives none.
        if (share.minCards < 1 || share.maxCards < 1) continue;
        add(picked.back(), WholeNumberBetween(share.minCards, share.maxCards), false);
    }
    if (box.BonusCardCount >= 1) add(DrawBonusMember(shares, picked), static_cast<int>(box.BonusCardCount), true);
    roll.hearts = WholeNumberBetween(box.HeartMin, box.HeartMax);
    return roll;
}

void LootBoxRoll::Grant() const {
    for (const Cards& won : cards) Save().GiveStaffCard(won.uid, static_cast<float>(won.amount));
    if (hearts > 0) Save().GiveMeHeartCurrency(static_cast<float>(hearts));
}

}  // namespace velmora
