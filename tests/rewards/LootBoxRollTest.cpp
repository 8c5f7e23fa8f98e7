/*
 * Checks what a roll draws from a box's row: card counts, the bonus card's rarity and hearts. One
 * test rolls the same box 20,000 times and compares the shares with the row's chances; the other
 * switches staff off to see which cards are left out. Both work on design data that the fixture
 * loads before a test and drops after it.
 */
#include "rewards/lootbox/LootBoxRoll.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "core/design/Database.h"
#include "core/save/PlayerSave.h"
#include "platform/host/Random.h"

namespace velmora {
namespace {

using Rarity = RarityType::Type;
using testing::ElementsAre;
using testing::Field;

class LootBoxOdds : public testing::Test {
protected:
    LootBoxOdds() {
        LoadData();
        // With a fixed seed the shares come out the same on each run, so the tolerance below
        // cannot fail now and then.
        engine::Random::Seed(7);
    }
    ~LootBoxOdds() override { DropData(); }
};

TEST_F(LootBoxOdds, FollowTheTableOverManyRolls) {
    constexpr int kRolls = 20'000;
    // Fractions are cut: 2.9 bonus cards give 2, and a rare minimum of 0.9 gives none in spite of
    // the maximum of 5. Both ends of a range can be drawn, so 3 to 6 has four outcomes of 0.25
    // each.
    const LootBoxData::Data box{.uid = "test",
                                .BonusCardCount = 2.9f,
                                .BonusCommonChance = 3,
                                .BonusRareChance = 1,
                                .NormalCommonMin = 3,
                                .NormalCommonMax = 6,
                                .NormalRareMin = 0.9f,
                                .NormalRareMax = 5,
                                .NormalEpicMin = 2,
                                .NormalEpicMax = 2,
                                .HeartMin = 1,
                                .HeartMax = 2};
    std::map<int, double> commonCards, hearts;
    std::map<Rarity, double> bonusRarities;
    std::map<Rarity, std::set<std::string>> members;
    for (int i = 0; i < kRolls; ++i) {
        const LootBoxRoll roll = LootBoxRoll::Of(box);
        ASSERT_EQ(roll.cards.size(), 3) << "a minimum below one card gives no rare ones";
        const auto &common = roll.cards[0], &epic = roll.cards[1], &bonus = roll.cards[2];
        ASSERT_TRUE(bonus.isBonus && bonus.amount == 2 && epic.amount == 2);
        ASSERT_NE(bonus.uid, common.uid);
        // Adding 1 / kRolls per roll turns the counts into shares that sum to 1.
        commonCards[common.amount] += 1.0 / kRolls;
        hearts[roll.hearts] += 1.0 / kRolls;
        bonusRarities[Design().GetStaffData(bonus.uid)->rarity] += 1.0 / kRolls;
        for (const auto& won : roll.cards) members[Design().GetStaffData(won.uid)->rarity].insert(won.uid);
    }

    // At a chance of 0.5 the standard deviation over 20,000 rolls is about 0.0035, so 0.012 is
    // more than three of them.
    const auto share = [](auto key, double chance) { return testing::Pair(key, testing::DoubleNear(chance, 0.012)); };
    EXPECT_THAT(commonCards, ElementsAre(share(3, 0.25), share(4, 0.25), share(5, 0.25), share(6, 0.25)));
    EXPECT_THAT(hearts, ElementsAre(share(1, 0.5), share(2, 0.5)));

    // A draw that repeats a picked member is made again, which costs the smaller rarity a little more.
    const auto weight = [&](double chance, Rarity rarity) { return chance * (1 - 1.0 / members[rarity].size()); };
    // With 10 common and 5 rare members the weights are 3 * 0.9 = 2.7 and 1 * 0.8 = 0.8, so common
    // gets 0.77 and not 0.75.
    const double common = weight(3, Rarity::common), rare = weight(1, Rarity::rare);
    EXPECT_THAT(bonusRarities, ElementsAre(share(Rarity::common, common / (common + rare)),
                                           share(Rarity::rare, rare / (common + rare))));

    for (const auto& staff : Design().data.staffData) {
        const bool isSoldInShop = Design().data.iapData.IsSpecificStaffPremium(staff->uniqueID);
        // Two booleans that must differ: a member is either won in the rolls or sold in the shop,
        // never both and never neither.
        EXPECT_NE(members[staff->rarity].contains(staff->uniqueID), isSoldInShop) << staff->uniqueID;
    }
}

TEST_F(LootBoxOdds, SkipCardsThatNobodyCanTake) {
    // STF00 is common, so no rare, epic or second common member is left to draw.
    for (const auto& staff : Design().data.staffData) staff->isUse = staff->uniqueID == "STF00";
    LootBoxData::Data box{.uid = "test",
                          .BonusCardCount = 1,
                          .NormalCommonMin = 1,
                          .NormalCommonMax = 1,
                          .NormalRareMin = 1,
                          .NormalRareMax = 1};
    const auto onlyTheCommonPick = ElementsAre(Field(&LootBoxRoll::Cards::uid, "STF00"));

    EXPECT_THAT(LootBoxRoll::Of(box).cards, onlyTheCommonPick) << "no bonus chances at all";
    // The one common member is already picked and there is no epic one, so the roll must give up
    // the bonus instead of drawing again for ever.
    box.BonusCommonChance = box.BonusEpicChance = 5;
    EXPECT_THAT(LootBoxRoll::Of(box).cards, onlyTheCommonPick) << "nobody left for the bonus";
}

}  // namespace
}  // namespace velmora
