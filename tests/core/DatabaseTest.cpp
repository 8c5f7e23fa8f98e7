/*
 * Checks the lookups of Design() against the baked tables and a save that starts empty. Hire and
 * Invest append invented rows to the loaded tables and give the same uid to the save, because a
 * bonus counts only when the save owns something that a table describes. Some tests then compare a
 * sum, product or level with a figure worked out by hand; others hold the baked rows against the
 * save's bounds and the term files.
 */
#include "core/design/Database.h"

#include <gmock/gmock.h>

#include <tuple>

#include "core/Data.h"
#include "core/save/ListBounds.h"
#include "core/save/PlayerSave.h"
#include "platform/storage/Files.h"
#include "world/structures/StructuresData.h"

namespace velmora {
namespace {

using Skill = StaffBuffType::Type;
using Investment = StructureInvestmentData::EffectType;

// The baked tables and an empty save, with no scene.
class DesignDatabase : public testing::Test {
protected:
    // Hire and Invest write into the loaded tables, so each test loads them anew and drops them at
    // its end.
    DesignDatabase() { LoadData(); }
    ~DesignDatabase() override { DropData(); }

    static void Hire(const std::string& uid, Skill skill, std::string amount, std::string target = {}) {
        auto staff = std::make_shared<StaffData>();
        staff->uniqueID = uid;
        staff->Buff_Type = skill;
        // The level saved below is an index into this list: level 1 reads the second row, which
        // holds the amount under test. The first row differs, so reading the wrong level shows in
        // the sums.
        staff->datas = {{.BuffParameter1 = "1"}, {.BuffParameter1 = amount, .BuffParameter2 = target}};
        Design().data.staffData.push_back(staff);
        Saved().staffInventory.Add(uid, 1);
    }

    static void Invest(std::string target, Investment type, float amount) {
        auto& rows = Design().data.investmentData.data;
        const std::string id = "test" + std::to_string(rows.size());
        rows.push_back(
            std::make_shared<StructureInvestmentData::Data>(StructureInvestmentData::Data{id, target, amount, type}));
        Saved().inventorySaveStructures.AddInvestment(id);
        // Refreshing comes last, when both the table and the save know the id.
        Design().RefreshInvestmentEffect();
    }
};

// A list of the save that mirrors a table keeps one entry a row: a workbook that outgrew a bound would cost a player
// the entries beyond it at every start.
TEST_F(DesignDatabase, EveryListOfTheSaveHasRoomForEveryRowOfItsTable) {
    const Database::Data& data = Design().data;
    std::size_t islandSkins = 0;
    for (const auto& island : data.islandDatas) islandSkins += island->skinsDatas.size();
    // The bound on boosters has to cover the staff rows as well as the booster rows, because a
    // booster can also be stored under a staff uid.
    const std::tuple<std::string_view, std::size_t, std::size_t> lists[] = {
        {"structures", data.structuresDatas.size(), bounds::kStructures},
        {"managers", data.structureManagerData.datas.size(), bounds::kStructures},
        {"investments", data.investmentData.data.size(), bounds::kInvestments},
        {"boosters", data.boosterData.data.size() + data.staffData.size(), bounds::kBoosters},
        {"quests", data.questData.size(), bounds::kQuests},
        {"skins", data.structuresSkinsDatas.size() + islandSkins, bounds::kSkins},
        {"catalogue", data.iapData.iapContents.size(), bounds::kCatalogue},
        {"staff", data.staffData.size(), bounds::kStaff},
        {"event achievements", data.event_Achievements_Data.datas.size(), bounds::kEventAchievements},
        {"event shop", data.event_Shop_Data.datas.size(), bounds::kEventShopItems},
    };
    // A list that exactly fills its bound passes, and a failure does not stop the loop.
    for (const auto& [name, rows, bound] : lists) EXPECT_LE(rows, bound) << name;
}

TEST_F(DesignDatabase, StaffBonusesAddUpWhereTheyApply) {
    Hire("everywhere", Skill::IncreaseAllStructuresTicketPricePercent, "10");
    Hire("coaster", Skill::IncreaseSpecificStructuresTicketPricePercent, "25", "ST03");
    Hire("boosts", Skill::IncreaseCoinBoosterDurationPercent, "50");
    // The save may own a uid that has no row; it must add nothing.
    Saved().staffInventory.Add("retired", 3);

    // ST03 gets the general 10 and its own 25: 35 percent, returned as the fraction 0.35. ST00
    // gets the 10 alone.
    EXPECT_FLOAT_EQ(Design().GetCurrentStaffTicketPricePercentBonus("ST03"), 0.35f);
    EXPECT_FLOAT_EQ(Design().GetCurrentStaffTicketPricePercentBonus("ST00"), 0.1f);
    EXPECT_EQ(Design().GetCurrentStaffStructuresUpgradeCostReduce("ST03"), 0);
    EXPECT_EQ(Design().GetCurrentStaffIncreaseCoinBoosterDurationPercent(600), 900);
}

TEST_F(DesignDatabase, StaffLevelsStayInsideTheirTable) {
    Hire("coaster", Skill::IncreaseSpecificStructuresTicketPricePercent, "25", "ST03");
    const StaffData& staff = *Design().GetStaffData("coaster");

    EXPECT_EQ(staff.GetCurrentLvData(1).GetBuffParameter2Float(), 0) << "a uid is no number";
    EXPECT_EQ(staff.GetNextLvData(0), &staff.datas[1]);
    EXPECT_EQ(staff.GetNextLvData(1), nullptr);
    // A level outside the table, above or below, falls back to the first row, not to the nearest
    // one.
    EXPECT_EQ(&staff.GetCurrentLvData(7), &staff.datas[0]);
    EXPECT_EQ(&staff.GetCurrentLvData(-1), &staff.datas[0]);
}

TEST_F(DesignDatabase, IncomeInvestmentsMultiplyAndSeatsAdd) {
    Invest("All", Investment::IncomeBoost, 1.5f);
    Invest("ST01", Investment::IncomeBoost, 2);
    Invest("ST01", Investment::IncomeBoost, 2);
    Invest("All", Investment::RideCapacity, 1);
    Invest("ST01", Investment::RideCapacity, 2);

    // The factors for the structure and for All multiply: 1.5 * 2 * 2 = 6. Seats add instead, 1 +
    // 2 = 3, and a kind without investments gives 0.
    EXPECT_EQ(Design().GetIncomeBoostMultiplier("ST01"), 6);
    EXPECT_EQ(Design().GetIncomeBoostMultiplier("ST00"), 1.5f);
    EXPECT_EQ(Design().GetInvestBoostPlus(Investment::RideCapacity, "ST01"), 3);
    EXPECT_EQ(Design().GetInvestBoostPlus(Investment::RideCapacity, "ST00"), 1);
    EXPECT_EQ(Design().GetInvestBoostPlus(Investment::QueueCapacity, "ST01"), 0);
}

TEST_F(DesignDatabase, OnlyRunningBoostersAndBoughtBuffsCount) {
    const BoosterData& boosters = Design().data.boosterData;
    EXPECT_EQ(Design().GetPermanentCoinBooster(), 0);
    EXPECT_EQ(Design().GetStructureGiveVipCoinBuff(100), SuperBigFloat(100));

    for (const char* uid : {"BC00", "BC03", "BC04"}) {
        Saved().coinBoosterInventory.AddBooster(*boosters.GetData(uid), boosters.GetData(uid)->GetDuration());
    }
    // On cooldown, BC00 must drop out of the totals; BC03 then stands alone among the permanent
    // boosters and BC04 among the timed ones.
    Saved().coinBoosterInventory.GetData("BC00")->isCooldown = true;
    Saved().eventInventory.ClaimShop(Event_Shop_Data::kVipCoinBuffId, "9");

    EXPECT_EQ(Design().GetPermanentCoinBooster(), boosters.GetData("BC03")->data.Booster_Multiplier);
    EXPECT_EQ(Design().GetTimeBaseCoinBooster(), boosters.GetData("BC04")->data.Booster_Multiplier);
    EXPECT_EQ(Design().GetStructureGiveVipCoinBuff(100), SuperBigFloat(110));
}

TEST_F(DesignDatabase, LootBoxesGiveShopStaffOnlyToTheirOwners) {
    const std::string sold = Design().data.iapData.GetIAPContentData("SP0200")->StaffReward;
    // Each call draws 200 times and keeps the distinct uids. A single draw of the sold member
    // fails the first check, while the second relies on 200 draws being enough to meet a member
    // now in the pool.
    const auto rolls = [rarity = Design().GetStaffData(sold)->rarity] {
        std::set<std::string> uids;
        for (int i = 0; i < 200; ++i) uids.insert(Design().GetStaffByRarity(rarity));
        return uids;
    };

    EXPECT_FALSE(rolls().contains(sold));
    Saved().staffInventory.Add(sold, 1);
    EXPECT_TRUE(rolls().contains(sold));
    EXPECT_EQ(Design().GetStaffByRarity(RarityType::Type::legendary), "");
}

TEST_F(DesignDatabase, EveryRowIsNamedInEveryLanguage) {
    const Database::Data& data = Design().data;
    std::vector<std::string> uids;
    const auto collect = [&](const auto& rows, auto uid) {
        for (const auto& row : rows) uids.push_back(std::invoke(uid, *row));
    };
    collect(data.structuresDatas, &ObjectData::uniqueID);
    collect(data.structuresSkinsDatas, &ObjectData::uniqueID);
    collect(data.staffData, &ObjectData::uniqueID);
    collect(data.boosterData.data, &ObjectData::uniqueID);
    collect(data.lootBoxData.data, &LootBoxData::Data::uid);
    collect(data.iapData.iapContents, &IAPContentData::UID);

    for (const char* language : {"en", "es"}) {
        const std::string terms =
            engine::Files::Read(engine::Files::AssetPath("terms") / language / "design.json").value();
        // The quotes at both ends make this a match on the whole key, so a uid that is merely the
        // tail of a longer one is not found by mistake.
        for (const std::string& uid : uids)
            EXPECT_NE(terms.find('"' + uid + "_NAME\""), terms.npos) << language << ' ' << uid;
    }
}

}  // namespace
}  // namespace velmora
