/*
 * Imports the design workbook in two ways: API::Sync refills the data of a running game, and Bake
 * builds a new design and lists the faults it finds. A test usually changes a few cells of an
 * in-memory workbook, runs one of the two and then compares the data, the log or the faults. The
 * fixture's importer writes into its live data, so what a test reads there after a sync is the
 * result. A LevelCurveFeed can stand between the workbook and the importer to write curves out as
 * level tabs.
 */
#include <gmock/gmock.h>

#include "devtools/bake/Bake.h"
#include "devtools/import/GoogleDataSync.h"
#include "devtools/import/LevelCurveFeed.h"
#include "devtools/sheets/CsvFeedClient.h"
#include "devtools/sheets/HttpFeedClient.h"
#include "platform/scene/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/Record.h"
#include "support/SheetHost.h"
#include "world/structures/StructuresData.h"

namespace velmora {
namespace {

using namespace Tessfin::Sheets;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

std::filesystem::path Folder() {
    return engine::Files::BakedPath("workbook");
}

// Keeps the order of the rows, since several tests compare order as well as content.
template <class T>
std::vector<std::string> Uids(const Rows<T>& rows) {
    std::vector<std::string> uids;
    for (const auto& row : rows) uids.push_back(row->uniqueID);
    return uids;
}

// The game's workbook, level tabs written out, held in memory for a test to spoil.
class Workbook : public FeedClient {
public:
    Workbook() {
        // The two feeds are needed only here: the cells are kept in tabs, and both feeds may go
        // when the constructor ends.
        CsvFeedClient files(Folder());
        LevelCurveFeed feed(files);
        for (const auto& entry : feed.QueryWorksheets("")) tabs[entry.title] = feed.QueryCells(entry);
    }

    // Replaces the cell in that row and column. An empty text leaves no cell there at all, which
    // is how a test blanks a value. The column is found by its header text, which must exist in
    // the tab; an unknown tab throws.
    void Set(const std::string& tab, int row, std::string_view column, std::string text) {
        auto& cells = tabs.at(tab);
        // Takes the first cell that equals the name, so the header must come before any equal
        // value. New cells go to the end of the list, which keeps it so.
        const int index = std::ranges::find(cells, column, &FeedCell::value)->column;
        std::erase_if(cells, [&](const FeedCell& cell) { return cell.row == row && cell.column == index; });
        if (!text.empty()) cells.push_back({row, index, std::move(text)});
    }

    // The number of the first row that holds the text.
    int RowOf(const std::string& tab, std::string_view text) const {
        return std::ranges::find(tabs.at(tab), text, &FeedCell::value)->row;
    }

    // Copies the row that holds `from` below the last row; a cell that equals a key of `renamed` reads its value.
    void CopyRow(const std::string& tab, const std::string& from, const std::map<std::string, std::string>& renamed) {
        auto& cells = tabs.at(tab);
        const int source = RowOf(tab, from);
        const int row = std::ranges::max(cells, {}, &FeedCell::row).row + 1;
        // Copies are gathered apart because adding to the cells while looping over them could
        // invalidate the loop.
        std::vector<FeedCell> copies;
        for (const FeedCell& cell : cells) {
            if (cell.row != source) continue;
            // Only a whole cell is matched: renaming ST13 leaves ST1300 alone, so a skin's id
            // needs an entry of its own.
            const auto name = renamed.find(cell.value);
            copies.push_back({row, cell.column, name == renamed.end() ? cell.value : name->second});
        }
        std::ranges::move(copies, std::back_inserter(cells));
    }

    // Moves the row that holds the text below the last row.
    void MoveToEnd(const std::string& tab, std::string_view text) {
        auto& cells = tabs.at(tab);
        const int source = RowOf(tab, text);
        const int row = std::ranges::max(cells, {}, &FeedCell::row).row + 1;
        for (FeedCell& cell : cells) {
            if (cell.row == source) cell.row = row;
        }
    }

    // The spreadsheet id plays no part, as there is just one workbook in memory.
    std::vector<WorksheetEntry> QueryWorksheets(const std::string&) override {
        std::vector<WorksheetEntry> entries;
        for (const auto& title : tabs | std::views::keys) entries.push_back({.title = title});
        return entries;
    }
    std::vector<FeedCell> QueryCells(const WorksheetEntry& entry) override { return tabs.at(entry.title); }

    std::map<std::string, std::vector<FeedCell>> tabs;
};

class WorkbookImport : public testing::Test {
protected:
    WorkbookImport() {
        engine::Log::SetListener([this](engine::Log::Level, std::string_view line) { log.emplace_back(line); });
    }
    // The listener holds a pointer to this fixture, so it must be taken out before the fixture
    // goes.
    ~WorkbookImport() override { engine::Log::SetListener({}); }

    // Into the data that a running game holds.
    bool Sync() { return API::Sync(import, workbook); }

    // As the build bakes it, which finds nothing wrong and keeps the structures in the list's order.
    Baked BakeAsTheBuildDoes() {
        // Works from the workbook in its present state, so a test makes its changes before calling
        // this.
        Baked baked = Bake(workbook, Folder() / "authored");
        EXPECT_THAT(baked.faults, IsEmpty());
        const Database& database = baked.design.database;
        EXPECT_EQ(Uids(database.data.structuresDatas), database.structureOrder);
        return baked;
    }

    std::vector<std::string> log;
    Workbook workbook;
    DesignData live = DesignData::Read(engine::Files::BakedPath());
    // Must be declared after live, since members are built in the order of their declaration and
    // this one is built on live's data.
    GoogleDataSync import{live.gameData.data, live.database};
};

TEST_F(WorkbookImport, GivesTheGamesDataOverHttpAsFromCsv) {
    CsvFeedClient files(Folder());
    const SheetHost host(files);
    HttpFeedClient web(host.address);

    const Baked baked = Bake(web, Folder() / "authored", "park");

    EXPECT_THAT(baked.faults, IsEmpty());
    EXPECT_EQ(engine::ToJson(baked.design.gameData.data), engine::ToJson(live.gameData.data));
    // Compared inside EXPECT_TRUE, so a failure does not print two whole databases as EXPECT_EQ
    // would.
    EXPECT_TRUE(engine::ToJson(baked.design.database) == engine::ToJson(live.database));

    // Each id makes the host answer in a different wrong way, and the reason must reach the last
    // line of the log, not just the false result.
    for (const auto& [id, why] :
         {std::pair("unpublished", "is published to web"), {"garbled", "not a feed"}, {"unknown", "404"}}) {
        import.spreadsheetId = id;
        EXPECT_FALSE(API::Sync(import, web));
        EXPECT_THAT(log.back(),
                    testing::AllOf(testing::StartsWith("Failed to sync with google data: "), HasSubstr(why)));
    }
}

TEST_F(WorkbookImport, SyncAllRefillsTheRowsThatTheGameHolds) {
    const auto ride = live.database.GetStructuresData("ST01");
    // Cuts the ride down to one level so that a sync which wrote nothing would be noticed. The
    // pointer is kept across the sync, so the same ride has to be refilled.
    ride->levels.resize(1);

    EXPECT_TRUE(import.SyncAll());

    EXPECT_EQ(ride->levels.size(), 200u);
    EXPECT_EQ(ride->skinsDatas.size(), 2u);
}

TEST_F(WorkbookImport, WritesCurvesOutAsLevels) {
    // Without its own tab, the ride can get its levels only from the curve below.
    workbook.tabs.erase("ST02");
    workbook.tabs["LevelCurves"] = ParseCsv(
        "UID,Levels,BuildCost,FirstUpgrade,CostGrowth,Ticket,TicketStep,TicketGrowth,Capacity,Duration,Queue,Unload,"
        "Plan,Partner\n"
        "ST02,60,900,10,10,100,0.5,2,4,9,8,0,plan,ST00");
    // The second milestone has no plan of its own and so belongs to the plan above it.
    workbook.tabs["LevelMilestones"] =
        ParseCsv("Plan,Level,Type,Amount,ForPartner\nplan,2,TicketPrice,2\n,3,TicketPrice,3,TRUE");
    LevelCurveFeed feed(workbook);

    ASSERT_TRUE(API::Sync(import, feed));

    const auto& levels = live.database.GetStructuresData("ST02")->levels;
    ASSERT_EQ(levels.size(), 60u);
    // Level 1 costs BuildCost, and from level 2 on the price is FirstUpgrade times a growing power
    // of CostGrowth: level 3 costs 10 * 10 = 100 and level 60 costs 10 * 10^58.
    EXPECT_EQ(levels[0].upgradeCostSoftCurrency, SuperBigFloat(900));
    EXPECT_EQ(levels[2].upgradeCostSoftCurrency, SuperBigFloat(100));
    EXPECT_EQ(levels[2].ticketPrice, SuperBigFloat(800));
    EXPECT_EQ(levels[59].upgradeCostSoftCurrency.ToString(), "100ao");  // 1E+59, far beyond a float
    // The milestone at level 2 works on the ride itself; the one at level 3 is marked ForPartner
    // and so names ST00, the partner in the curve's row.
    EXPECT_EQ(levels[1].TargetStructureId, "ST02");
    EXPECT_EQ(levels[2].TargetStructureId, "ST00");
}

TEST_F(WorkbookImport, ReadsEveryTabOnceThoughTheCurvesAreWrittenOutFromTwo) {
    // Counts the reads of each tab that reach the workbook.
    struct Counted : FeedClient {
        explicit Counted(FeedClient& workbook) : workbook(workbook) {}
        std::vector<WorksheetEntry> QueryWorksheets(const std::string& id) override {
            return workbook.QueryWorksheets(id);
        }
        std::vector<FeedCell> QueryCells(const WorksheetEntry& entry) override {
            ++reads[entry.title];
            return workbook.QueryCells(entry);
        }
        FeedClient& workbook;
        std::map<std::string, int> reads;
    };
    Counted counted(workbook);
    // The counter lies beneath the curve feed, so a read that the feed answers from what it
    // already has is not counted.
    LevelCurveFeed feed(counted);

    ASSERT_TRUE(API::Sync(import, feed));

    // Equal sizes show that no tab was passed over; the loop then shows that none was read twice.
    EXPECT_EQ(counted.reads.size(), workbook.tabs.size());
    for (const auto& [tab, reads] : counted.reads) EXPECT_EQ(reads, 1) << tab;
}

TEST_F(WorkbookImport, AMissingLevelTabLeavesTheLevelsAsTheyWere) {
    workbook.tabs.erase("ST00");
    workbook.tabs.erase("STF00");

    EXPECT_TRUE(Sync());

    // The missing tab must not empty the list: all 200 levels are still there.
    EXPECT_EQ(live.database.GetStructuresData("ST00")->levels.size(), 200u);
    EXPECT_THAT(live.database.GetStaffData("STF00")->datas, testing::Not(IsEmpty()));
    // The last of these lines shows that the sync went on past the missing tabs.
    EXPECT_THAT(log, testing::IsSupersetOf({"ST00: not found", "STF00: not found", "ParseStaffsDatabase"}));
}

// The import fills in the rows that the game holds, in their order, and adds none.
TEST_F(WorkbookImport, AStructureThatHasNoRowIsLoggedAndAddsNothing) {
    workbook.CopyRow("StructureList", "ST13", {{"ST13", "ST20"}});
    // Puts the sheet in a different order from the game, so the order checked below can only be
    // the game's own. The name of ST00 then shows that rows are matched by id and not by position.
    workbook.MoveToEnd("StructureList", "ST00");
    const auto before = Uids(live.database.data.structuresDatas);

    EXPECT_TRUE(Sync());

    EXPECT_THAT(log, Contains("structureData with ID : ST20 is missing"));
    EXPECT_EQ(Uids(live.database.data.structuresDatas), before);
    EXPECT_EQ(live.database.GetStructuresData("ST00")->displayName, "Plane Ride");
}

TEST_F(WorkbookImport, ASkinRowThatNoSkinHasIsDroppedWithoutAWord) {
    workbook.CopyRow("StructureSkins", "ST0001", {{"ST0001", "ST0009"}});
    const auto before = Uids(live.database.data.structuresSkinsDatas);

    EXPECT_TRUE(Sync());

    EXPECT_EQ(Uids(live.database.data.structuresSkinsDatas), before);
    EXPECT_EQ(live.database.GetStructuresData("ST00")->skinsDatas.size(), 2u);
    // An unknown ride is logged, but an unknown skin leaves neither a log line nor a complaint.
    EXPECT_THAT(log, testing::Not(Contains(HasSubstr("ST0009"))));
    EXPECT_THAT(import.complaints, IsEmpty());
}

TEST_F(WorkbookImport, LeavesEveryPictureAsItIs) {
    const auto ride = live.database.GetStructuresData("ST09");
    const auto skin = live.database.GetStructuresSkinData("ST0901");
    // Emptied first, so a picture written by the sync would show up.
    for (std::string* icon : {&ride->icon, &ride->iconSquare, &skin->icon, &skin->iconSquare}) icon->clear();

    EXPECT_TRUE(Sync());

    EXPECT_THAT((std::array{ride->icon, ride->iconSquare, skin->icon, skin->iconSquare}), testing::Each(IsEmpty()));
}

TEST_F(WorkbookImport, MoneyThatIsNoNumberEndsItAndLaterTabsStayAsTheyWere) {
    // This value is good and comes before the fault; finding the 9 afterwards shows that what was
    // read before the stop is kept.
    workbook.Set("OtherData", workbook.RowOf("OtherData", "visitorSpeed"), "Value", "9");
    // A blank amount does not stop the sync: the starting coins simply stay as they were.
    workbook.Set("OtherData", workbook.RowOf("OtherData", "startGameSoftCurrency"), "Value", "");
    // This amount is what ends the sync, as the text after its digits keeps it from being a
    // number.
    workbook.Set("StructureManager", 4, "Soft_Currency_Required", "123456abc");
    // A change in a later tab, which must not arrive because the sync has stopped by then.
    workbook.Set("Achievements", 2, "Amount", "12345");
    const SuperBigFloat startingCoins = live.gameData.data.startGameSoftCurrency;

    EXPECT_FALSE(Sync());

    EXPECT_EQ(live.gameData.data.visitorSpeed, 9);
    EXPECT_EQ(live.gameData.data.startGameSoftCurrency, startingCoins);
    // Rows 2 and 3 lie above the bad row 4, which agrees with the two entries found here.
    EXPECT_EQ(live.database.data.structureManagerData.datas.size(), 2u);
    EXPECT_NE(live.database.data.achievements.achievementsDatas[0]->Amount, 12345);
    EXPECT_THAT(log, Contains("ParseConditionDatabase"));
    EXPECT_THAT(log, testing::Not(Contains("ParseUpgradeManagerDatabase")));
}

TEST_F(WorkbookImport, TheBakeNamesABadCell) {
    struct Cell {
        std::string tab;
        int row;
        std::string column, text;
    };
    // An empty text here means that the cell is missing, not that it holds an empty value.
    const Cell cells[] = {
        {"ST04", 7, "TicketPrice", ""},           {"ST04", 7, "UpgradeCost", "lots"},
        {"ST04", 7, "Capacity", "4.5"},           {"LevelCurves", 3, "CostGrowth", "fast"},
        {"StaffData", 5, "rarity", "Rare"},       {"STF02", 3, "UpgradeCostHeart", "ten"},
        {"ConditionData", 2, "Is_Free", "maybe"}, {"ChestReward", 2, "Reward_Type", "SoftCurrency"},
        {"IAPstore", 2, "BundleType", ""},        {"EventAchievement", 2, "RequireAchievementAmount", "x"},
    };
    for (const auto& [tab, row, column, text] : cells) {
        // Each case spoils its own copy, so one bad cell cannot add a fault to the next case.
        Workbook spoiled = workbook;
        spoiled.Set(tab, row, column, text);
        // Exactly one fault is allowed, and it must give the place, such as Tab "ST04", row 7,
        // column "TicketPrice".
        EXPECT_THAT(Bake(spoiled, Folder() / "authored").faults,
                    testing::ElementsAre(HasSubstr(fmt::format(R"(Tab "{}", row {}, column "{}")", tab, row, column))));
    }
}

// Only what the tabs cannot say is authored: a ride or skin that is just its model has no row there.
TEST_F(WorkbookImport, TheBakeGivesAStructureOrSkinWithNoAuthoredRowItsModelsPicture) {
    const Baked baked = BakeAsTheBuildDoes();
    const Database& database = baked.design.database;

    const auto ride = database.GetStructuresData("ST09");
    ASSERT_TRUE(ride);
    // The picture's name is the id behind "model:", for a skin as for a ride.
    EXPECT_EQ(ride->icon, "model:ST09");
    EXPECT_EQ(ride->iconSquare, "model:ST09");
    EXPECT_EQ(ride->skinsDatas.at(1)->iconSquare, "model:ST0901");
    EXPECT_TRUE(database.GetStructuresData("PR03")->isAd);
}

// As docs/adding.md promises: a new ride is its rows in the tabs, with nothing authored.
TEST_F(WorkbookImport, TheBakeGivesANewRideAndItsSkinsTheirRows) {
    // The skins are listed beside the ride because only whole cells are renamed. In a skin's row
    // both its own id and the ride it belongs to change.
    const std::map<std::string, std::string> renamed{{"ST13", "ST20"}, {"ST1300", "ST2000"}, {"ST1301", "ST2001"}};
    for (const auto& [tab, from] : {std::pair("StructureList", "ST13"),
                                    {"LevelCurves", "ST13"},
                                    {"ConditionData", "ST13"},
                                    {"StructureManager", "ST13"},
                                    {"StructureSkins", "ST1300"},
                                    {"StructureSkins", "ST1301"}}) {
        workbook.CopyRow(tab, from, renamed);
    }

    const Baked baked = BakeAsTheBuildDoes();

    const auto ride = baked.design.database.GetStructuresData("ST20");
    ASSERT_TRUE(ride);
    EXPECT_EQ(ride->displayName, "Rockets");
    // No tab named ST20 is added, so these 200 levels come from the copied LevelCurves row.
    EXPECT_EQ(ride->levels.size(), 200u);
    EXPECT_EQ(ride->iconSquare, "model:ST20");
    // Both skins must hang on the new ride, in the order of their rows, and not on the ride they
    // were copied from.
    ASSERT_EQ(Uids(ride->skinsDatas), (std::vector<std::string>{"ST2000", "ST2001"}));
    EXPECT_EQ(ride->skinsDatas[1]->displayName, "Flying Saucers");
    EXPECT_EQ(ride->skinsDatas[1]->icon, "model:ST2001");
}

TEST_F(WorkbookImport, TheBakeRefusesTablesThatWouldBreakTheGame) {
    struct Case {
        std::string tab, rowWith, column, text, fault;
    };
    // The second value finds the row by a text it holds. For ST03 that text is a header, so the
    // change renames the Level column itself, and an empty new text removes the cell, as in the
    // last case.
    const Case cases[] = {
        {"ST01", "500", "UpgradeCost", "501", "ST01 must cost 500"},
        {"ST03", "Capacity", "Level", "Lvl", "no column \"Level\""},
        {"StructureSkins", "ST0101", "Effect_Qty", "9", "ST01 level 1: the queue must hold"},
        {"StructureSkins", "WD0001", "Unlock_At_Lv", "0", "WD0001: a paid or event skin"},
        {"QuestData", "QD04", "Parameter2", "ST09", "QD04: names a structure that may be unbuilt"},
        {"IAPstore", "SP0204", "LinkStructures", "", "SP0204: the structure it grants"},
        {"BoosterData", "BC04", "Booster_CoolDown", "5", "BC04: BC00, and only BC00"},
        {"StructureList", "PR02", "UniqueID", "", "PR02 is authored, but the StructureList tab leaves it out"},
    };
    for (const auto& [tab, rowWith, column, text, fault] : cases) {
        Workbook spoiled = workbook;
        spoiled.Set(tab, spoiled.RowOf(tab, rowWith), column, text);
        // One wrong value may cause several faults, so the expected one only has to be among them.
        EXPECT_THAT(Bake(spoiled, Folder() / "authored").faults, Contains(HasSubstr(fault)));
    }
}

}  // namespace
}  // namespace velmora
