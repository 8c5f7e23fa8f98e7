#pragma once

#include "core/design/Database.h"
#include "core/design/GameData.h"
#include "devtools/import/RowReader.h"
#include "devtools/sheets/Worksheet.h"
#include "world/structures/StructureLevelData.h"

namespace velmora {

// Imports the design workbook into the loaded tuning and tables, tab by tab; nothing is undone when a tab fails.
// It fills in the structures, islands, skins, staff and boosters that the tables already hold, and adds none: a uid
// without a row is logged (structures) or passed over (skins), and pictures are left as they are. The bake gives a
// new ride and its skins their rows before it runs (devtools/bake/ModelRows.h).
class GoogleDataSync : public Tessfin::Sheets::Worksheet {
public:
    GoogleDataSync(GameData::Data& gameData, Database& database) : gameData(gameData), database(database) {}

    // Imports from the spreadsheet that the settings name ("sheets.host", "sheets.design"), or else from the CSV files
    // that the game was built from. False, after logging why, when the import ended early.
    bool SyncAll();

    using Worksheet::Parse;
    void Parse(const Tessfin::Sheets::SheetsByTitle& sheets) override;

    Complaints complaints;  // of the last import

private:
    struct StructuresDatabase {
        std::string uniqueID;
        std::string structureName;
        std::vector<StructureLevelData> levels;
    };

    // Reads the tab titled `uid`, if there is one. Trouble with it is a warning, and the import goes on.
    void ParseOwnTab(const Tessfin::Sheets::SheetsByTitle& sheets, const std::string& uid,
                     const std::function<void(const Sheet&)>& parse);
    void UpdateStructureDatas();

    void ParseDatabase(const Sheet& sheet);
    void ParseStructureLevelDetails(const Sheet& sheet, StructuresDatabase& structure);
    void ParseOtherData(const Sheet& sheet);
    void ParseConditionDatabase(const Sheet& sheet);
    void ParseStructureManagerDatabase(const Sheet& sheet);
    void ParseEmojiRewardDatabase(const Sheet& sheet);
    void ParseChestRewardDatabase(const Sheet& sheet);
    void ParseBoosterDatabase(const Sheet& sheet);
    void ParseStructureInvestmentDatabase(const Sheet& sheet);

    void ParseQuestDatabase(const Sheet& sheet);
    void ParseQuestSequence(const Sheet& sheet);
    void ParseSkinsDatabase(const Sheet& sheet);
    void ParseIAPDatabase(const Sheet& sheet);
    void ParseStaffDatabase(const Sheet& sheet);
    void ParseStaffsData(const Sheet& sheet, StaffData& staff);
    void ParseLootBoxDatabase(const Sheet& sheet);
    void ParseAchievementsDatabase(const Sheet& sheet);
    void ParseEventAchievementsDatabase(const Sheet& sheet);
    void ParseEventShopDatabase(const Sheet& sheet);
    void ParseEventShopLevelDatabase(const Sheet& sheet);

    // A reader for every row from the first one that has a key.
    std::vector<RowReader> KeyedRows(const Sheet& sheet, std::string_view key);

    // Empties the table, then adds one row at a time: a failure leaves the rows above it.
    template <class T>
    void FillTable(Rows<T>& table, const Sheet& sheet, std::string_view key, auto columns) {
        table.clear();
        for (RowReader& in : KeyedRows(sheet, key)) {
            auto row = std::make_shared<T>();
            columns(in, *row);
            table.push_back(std::move(row));
        }
    }

    // Replaces the table after the last row: a failure leaves it as it was.
    template <class T>
    void ReplaceTable(Rows<T>& table, const Sheet& sheet, std::string_view key, auto columns) {
        Rows<T> fresh;
        FillTable(fresh, sheet, key, columns);
        table = std::move(fresh);
    }

    GameData::Data& gameData;
    Database& database;
    std::vector<StructuresDatabase> structuresDatabases;
};

}  // namespace velmora
