/*
 * Imports a design workbook into the game's tuning and tables. SyncAll chooses the spreadsheet and
 * hands this object to API::Sync with a feed that wraps the client; Parse then works on the tabs
 * by title. It gathers the structure list and level tabs in structuresDatabases, copies them into
 * the database, runs a fixed list of tabs in order, and ends with one tab per staff member. A
 * missing tab from the fixed list throws out of Parse with earlier changes kept, while a runtime
 * error in a structure's or staff member's own tab is caught.
 */
#include "devtools/import/GoogleDataSync.h"

#include "devtools/import/LevelCurveFeed.h"
#include "platform/scene/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/Settings.h"
#include "world/structures/StructuresData.h"

namespace velmora {
namespace {

using namespace Tessfin::Sheets;

// Turns a missing title into an exception whose effect depends on the caller: from Parse it ends
// the import, from ParseOwnTab it becomes a warning. The result refers into the map and must not
// outlive it.
const Sheet& Tab(const SheetsByTitle& sheets, std::string_view title) {
    const auto found = sheets.find(title);
    if (found == sheets.end()) throw std::runtime_error(fmt::format("Tab \"{}\" is missing", title));
    return found->second;
}

}  // namespace

bool GoogleDataSync::SyncAll() {
    // The current id is passed as the default for the setting.
    spreadsheetId = engine::Settings::Text("sheets.design", spreadsheetId);
    const auto client = API::OpenClient(engine::Files::BakedPath("workbook").string());
    // The feed works through the client, so the client is declared first and destroyed last.
    LevelCurveFeed feed(*client);
    return API::Sync(*this, feed);
}

void GoogleDataSync::Parse(const SheetsByTitle& sheets) {
    struct Step {
        std::string_view tab;
        void (GoogleDataSync::*parse)(const Sheet&);
        std::string_view logLine;
    };
    // The tabs run in this order and each is required. A new parser does nothing until it has a
    // row here.
    static constexpr Step kSteps[] = {
        {"OtherData", &GoogleDataSync::ParseOtherData, "ParseOtherData"},
        {"ConditionData", &GoogleDataSync::ParseConditionDatabase, "ParseConditionDatabase"},
        {"StructureManager", &GoogleDataSync::ParseStructureManagerDatabase, "ParseUpgradeManagerDatabase"},
        {"EmojiReward", &GoogleDataSync::ParseEmojiRewardDatabase, "ParseEmojiRewardDatabase"},
        {"ChestReward", &GoogleDataSync::ParseChestRewardDatabase, "ParseChestRewardDatabase"},
        {"BoosterData", &GoogleDataSync::ParseBoosterDatabase, "ParseBoosterDatabase"},
        {"QuestData", &GoogleDataSync::ParseQuestDatabase, "ParseQuestDatabase"},
        {"QuestSequence", &GoogleDataSync::ParseQuestSequence, "ParseQuestSequence"},
        {"StructureSkins", &GoogleDataSync::ParseSkinsDatabase, "ParseSkinsDatabase"},
        {"IAPstore", &GoogleDataSync::ParseIAPDatabase, "ParseIAPDatabase"},
        {"StaffData", &GoogleDataSync::ParseStaffDatabase, "ParseStaffDatabase"},
        {"LootBoxData", &GoogleDataSync::ParseLootBoxDatabase, "ParseLootBoxDatabase"},
        {"Achievements", &GoogleDataSync::ParseAchievementsDatabase, "ParseAchievementsDatabase"},
        {"EventAchievement", &GoogleDataSync::ParseEventAchievementsDatabase, "ParseEventAchievementsDatabase"},
        {"EventShop", &GoogleDataSync::ParseEventShopDatabase, "ParseEventShopDatabase"},
        {"EventShopLevel", &GoogleDataSync::ParseEventShopLevelDatabase, "ParseEventShopLevelDatabase"},
        {"StructureInvestment", &GoogleDataSync::ParseStructureInvestmentDatabase, "ParseStructureInvestmentData"},
    };

    complaints.clear();
    ParseDatabase(Tab(sheets, "StructureList"));
    // Level tabs go into the buffer first, because UpdateStructureDatas moves the levels out of
    // it.
    for (StructuresDatabase& structure : structuresDatabases) {
        ParseOwnTab(sheets, structure.uniqueID,
                    [&](const Sheet& sheet) { ParseStructureLevelDetails(sheet, structure); });
    }
    UpdateStructureDatas();

    for (const Step& step : kSteps) {
        (this->*step.parse)(Tab(sheets, step.tab));
        // Logged after the call, so a line means that the tab was read to its end.
        engine::Log::Info(step.logLine);
    }

    for (const auto& staff : database.data.staffData) {
        ParseOwnTab(sheets, staff->uniqueID, [&](const Sheet& sheet) { ParseStaffsData(sheet, *staff); });
    }
    engine::Log::Info("ParseStaffsDatabase");
}

void GoogleDataSync::ParseOwnTab(const SheetsByTitle& sheets, const std::string& uid,
                                 const std::function<void(const Sheet&)>& parse) {
    try {
        parse(Tab(sheets, uid));
    } catch (const std::runtime_error& failure) {
        engine::Log::Warning("{}: not found", engine::Log::Excerpt(uid));
        // Islands can stand in the structure list too. An island's failure is logged but not kept
        // as a complaint; that of any other uid, a staff member's included, is kept.
        const bool isIsland = FindRow(database.data.islandDatas, &ObjectData::uniqueID, uid) != nullptr;
        if (!isIsland) complaints.push_back(failure.what());
    }
}

void GoogleDataSync::UpdateStructureDatas() {
    for (StructuresDatabase& entry : structuresDatabases) {
        // Structures are tried before islands. An island takes the name alone, and a uid found in
        // neither is reported while the loop goes on.
        if (const auto structure = database.GetStructuresData(entry.uniqueID)) {
            structure->displayName = entry.structureName;
            // A running park cannot do without levels, so a missing tab leaves the old ones.
            if (!entry.levels.empty()) structure->levels = std::move(entry.levels);
        } else if (const auto island = FindRow(database.data.islandDatas, &ObjectData::uniqueID, entry.uniqueID)) {
            island->displayName = entry.structureName;
        } else {
            complaints.push_back(
                fmt::format("structureData with ID : {} is missing", engine::Log::Excerpt(entry.uniqueID)));
            engine::Log::Error(complaints.back());
        }
    }
}

// Flattens the blocks into one list, in the order GetBlocks gives them. A missing key column is
// recorded as a complaint but does not by itself stop the call.
std::vector<RowReader> GoogleDataSync::KeyedRows(const Sheet& sheet, std::string_view key) {
    if (!sheet.HasColumn(key)) complaints.push_back(fmt::format("Tab \"{}\" has no column \"{}\"", sheet.Title(), key));
    std::vector<RowReader> readers;
    for (const Block& block : BlockExtensions::GetBlocks(sheet, key)) {
        for (const Row& row : block) readers.emplace_back(row, complaints);
    }
    return readers;
}

}  // namespace velmora
