/*
 * Compares the park's formulas for ticket, seats, queue, run time and upgrade price with figures
 * worked out by hand. The helpers add a structure "RIDE" and then stack effects on it: milestones,
 * skins, manager skills, investments and boosts. They work through the global Design() and
 * Saved(), so a Player has to exist first, and RIDE must be added before an effect that looks it
 * up. The table lists one arrangement for each row, and a second test follows a ride up to its
 * last level.
 */
#include <gtest/gtest.h>

#include "core/Data.h"
#include "core/design/Database.h"
#include "core/support/Utils.h"
#include "support/Amounts.h"
#include "support/SmallPark.h"
#include "world/structures/Facilities.h"
#include "world/structures/StructuresData.h"

namespace velmora {
namespace {

using Reward = StructuresRewardType::Type;
using Skill = StructureManagerData::Effect_Type;
using SkinEffect = SkinsEffectType::Type;
using Investment = StructureInvestmentData::EffectType;

// The defaults stand for a level without a reward, which the lists below write as {}.
struct Milestone {
    Reward type = Reward::None;
    float amount = 0;
};

// Level n costs 1000 n and has a ticket of 10 n, 4 seats, 8 queue places and a run of 20 s.
std::shared_ptr<StructuresData> AddStructure(const std::string& uid, const std::vector<Milestone>& milestones) {
    auto structure = Design().data.structuresDatas.emplace_back(std::make_shared<StructuresData>());
    structure->uniqueID = uid;
    for (const Milestone& milestone : milestones) {
        // This reference is good for one pass only, since the next emplace_back may move the rows.
        // The size already includes the new row, so levels count from 1.
        StructureLevelData& row = structure->levels.emplace_back();
        row.thisLevel = static_cast<int>(structure->levels.size());
        row.upgradeCostSoftCurrency = 1000.0f * row.thisLevel;
        row.ticketPrice = 10.0f * row.thisLevel;
        row.capacity = 4;
        row.queueCount = 8;
        row.duration = 20;
        row.TargetRewardType = milestone.type;
        row.TargetRewardAmount = milestone.amount;
        // The same target for every structure: that is how a milestone of "OTHER" comes to act on
        // RIDE.
        row.TargetStructureId = "RIDE";
    }
    return structure;
}

std::shared_ptr<StructuresData> AddRide() {
    // Ticket milestones sit at levels 2 and 5, seats at 3, run time at 4 and 6, queue at 7. At
    // level 7 the ticket is 70 x (1.5 + 0.5) = 140, the queue 8 + 3 = 11 and the run 20 s less 10
    // + 15 percent, 15 s.
    return AddStructure("RIDE", {{},
                                 {Reward::TicketPrice, 1.5f},
                                 {Reward::Capacity, 2.9f},
                                 {Reward::Duration, 10},
                                 {Reward::TicketPrice, 0.5f},
                                 {Reward::Duration, 15},
                                 {Reward::QueueCount, 3},
                                 {}});
}

void SetLevel(StructuresData& structure, int level) {
    // Level 0 stands for a ride that is not built yet.
    Saved().inventorySaveStructures.AddFirstStructureSaveData(structure.uniqueID, level);
    structure.InitialLevel();
}

void OwnSkin(SkinEffect effect, float amount) {
    // RIDE has to be in the design data by now, as the result is used without a check.
    auto& skins = Design().GetStructuresData("RIDE")->skinsDatas;
    auto& skin = *skins.emplace_back(std::make_shared<StructuresSkinsData>());
    // Numbered after the skin was added, so the first is RIDE01 and the second RIDE02; two skins
    // in one case never share an ID.
    skin.uniqueID = fmt::format("RIDE0{}", skins.size());
    skin.data.isUse = true;
    skin.data.Effect_Type = effect;
    // Both fields get the amount, so a case need not know which of them its effect reads.
    skin.data.Effect_Qty = skin.data.Effect_Multiplier = amount;
    Saved().skinsInventory.BoughtSkin(skin.uniqueID);
}

void RunSkill(Skill skill, float percent) {
    auto& row = *Design().data.structureManagerData.datas.emplace_back(std::make_shared<StructureManagerData::Data>());
    row.UID = "RIDE";
    row.effect_Type = skill;
    row.Effect_Percent = percent;
    Saved().upgrade_Manager_Effect_Inventory.Add("RIDE", 60, 60);
}

void Invest(Investment type, float amount) {
    auto& rows = Design().data.investmentData.data;
    auto& row = *rows.emplace_back(std::make_shared<StructureInvestmentData::Data>());
    // The size makes the ID unique among the rows, and the save refers to the investment by this
    // ID.
    row.Id = fmt::format("TEST{}", rows.size());
    row.TargetStructure = "RIDE";
    row.Type = type;
    row.EffectAmount = amount;
    Saved().inventorySaveStructures.AddInvestment(row.Id);
    // Has to come last, when both the row and the purchase are there to be counted.
    Design().RefreshInvestmentEffect();
}

void BoostFromChest(float effect, int secondsLeft) {
    // A boost of 100 s whose start is moved back so that secondsLeft remain. With 0 it ends at
    // this very second and still counts, as the last row of the table shows; with -1 it is over.
    Saved().floatingChestBoxInventory.boostTime = {
        {"RIDE", effect, 100, Utils::GetCurrentTimeSeconds() - 100 + secondsLeft}};
}

// The workbook's BC00 doubles tickets for a while, and its STF00 adds 5 % to them at its first level.
void RunCoinBooster() {
    Saved().coinBoosterInventory.AddBooster(*Design().data.boosterData.GetData("BC00"), 100);
}

struct Case {
    std::string name;
    int level;
    // A plain function pointer, so the lambdas in the table capture nothing and reach the ride
    // through Design(). Null means that the level alone decides.
    void (*arrange)();
    float ticket, rawTicket;
    int capacity, queue;
    float duration, price;
};

// clang-format off
const Case kCases[] = {
    //                                                                           ticket raw  seats queue run price
    {"unbuilt", 0, nullptr,                                                       10,   10,   4,  8,  20, 1000},
    {"first level", 1, nullptr,                                                   10,   10,   4,  8,  20, 2000},
    {"a ticket milestone, whole seats only", 3, nullptr,                          45,   45,   6,  8,  20, 4000},
    {"milestones of one structure add up", 7, nullptr,                            140,  140,  6,  11, 15, 8000},
    {"a level beyond the table", 99, nullptr,                                     160,  160,  6,  11, 15, 8000},
    {"milestones of two structures multiply", 5,
     [] { SetLevel(*AddStructure("OTHER", {{}, {Reward::TicketPrice, 3}}), 2); }, 300,  300,  6,  8,  18, 6000},
    {"place skins", 1,
     [] { OwnSkin(SkinEffect::Capacity, 1.9f); OwnSkin(SkinEffect::Queue, 2); },  10,   10,   5,  10, 20, 2000},
    {"skins and a skill add up", 1,
     [] { OwnSkin(SkinEffect::TicketPrice, 1.5f); OwnSkin(SkinEffect::TicketPrice, 1.2f);
          // The bonuses are summed before they multiply: 1 + 0.5 + 0.2 from the skins and 1 from
          // the skill make 2.7, and 10 x 2.7 = 27.
          RunSkill(Skill::IncreaseTicketPrice, 1); },                             27,   27,   4,  8,  20, 2000},
    {"skin bonuses switched off", 1,
     [] { OwnSkin(SkinEffect::Capacity, 2); Tuning().isNotUseSkinBonus = true; }, 10,   10,   4,  8,  20, 2000},
    {"a discount skill", 1, [] { RunSkill(Skill::LowerUpgradeCost, 0.25f); },     10,   10,   4,  8,  20, 1500},
    {"a discount beyond the price", 1,
     [] { RunSkill(Skill::LowerUpgradeCost, 1.2f); },                             10,   10,   4,  8,  20, 0},
    {"investments", 1,
     [] { Invest(Investment::RideCapacity, 2.5f); Invest(Investment::QueueCapacity, 4);
          // Seats take the whole part of 2.5, so 4 + 2 = 6; the queue is 8 + 4 = 12 and the ticket
          // 10 x 3 = 30.
          Invest(Investment::IncomeBoost, 3); },                                  30,   30,   6,  12, 20, 2000},
    {"a chest boost below 1", 1, [] { BoostFromChest(0.5f, 50); },                10,   10,   4,  8,  20, 2000},
    {"a chest boost that has ended", 1, [] { BoostFromChest(3, -1); },            10,   10,   4,  8,  20, 2000},
    {"20 x 1.5 x (1 + 1) x 1.05 x 2 x 3", 2,
     [] { RunSkill(Skill::IncreaseTicketPrice, 1); Saved().staffInventory.Add("STF00", 0);
          // 20 x 1.5 is 30, the skill makes it 60, the staff card 63, the coin booster 126 and the
          // chest 378. The raw price leaves out the coin booster, 63 x 3 = 189.
          RunCoinBooster(); BoostFromChest(3, 0); },                              378,  189,  4,  8,  20, 3000},
};
// clang-format on

TEST(StructureFormulas, MatchFiguresWorkedByHand) {
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.name);
        PlayerOptions options;
        options.boot = false;
        const Player player = Player::New(options);
        // Owns the Facilities component, so it has to live as long as the reference below.
        const engine::ObjectPtr lot = engine::Object::Make("lot");
        auto& ride = lot->Add<Facilities>();
        ride.structuresData = AddRide();
        SetLevel(*ride.structuresData, test.level);
        // Runs after the ride is in place with its level, because the skins look RIDE up.
        if (test.arrange) test.arrange();

        const StructuresData& data = *ride.structuresData;
        EXPECT_NEAR(AsFloat(data.TicketPrice()), test.ticket, 0.01);
        EXPECT_NEAR(AsFloat(data.RawTicketPrice()), test.rawTicket, 0.01);
        EXPECT_EQ(data.Capacity(), test.capacity);
        EXPECT_EQ(data.QueueCount(), test.queue);
        EXPECT_NEAR(data.Duration(), test.duration, 0.001);
        EXPECT_NEAR(AsFloat(ride.m_NextLevelUpgradeCost()), test.price, 0.01);
    }
}

TEST(StructureFormulas, PreviewTheNextLevelAndMilestone) {
    PlayerOptions options;
    options.boot = false;
    const Player player = Player::New(options);
    // Two milestones only, at levels 2 and 6, with the ride standing between them at 5.
    const auto ride = AddStructure("RIDE", {{}, {Reward::Capacity, 2}, {}, {}, {}, {Reward::Duration, 25}});
    SetLevel(*ride, 5);

    EXPECT_EQ(ride->GetNextRewardAtLevel(), 6);
    EXPECT_EQ(ride->GetNextTargetLevelRewardType(), Reward::Duration);
    // Three of the four levels from the last milestone to the next are done: (5 - 2) / (6 - 2) =
    // 0.75.
    EXPECT_FLOAT_EQ(ride->GetNextBoostLevelFillAmount(), 0.75f);
    // Level 6 takes 25 percent off the run of 20 s.
    EXPECT_FLOAT_EQ(ride->GetDuration(StructuresData::NEXT_LV), 15);
    // The one milestone for seats lies behind, while the one for the run time is still ahead.
    EXPECT_TRUE(ride->IsMaxOutCapacity());
    EXPECT_FALSE(ride->IsMaxOutDuration());

    ride->Upgrade();
    // The table ends at level 6, so the second upgrade must change nothing.
    ride->Upgrade();
    EXPECT_EQ(ride->CurrentLevel().thisLevel, 6);
    EXPECT_EQ(ride->GetNextLevel(), nullptr);
    EXPECT_TRUE(ride->IsMaxOutTicketPrice());
}

}  // namespace
}  // namespace velmora
