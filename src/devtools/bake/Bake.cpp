#include "devtools/bake/Bake.h"

#include "devtools/bake/DesignRules.h"
#include "devtools/bake/ModelRows.h"
#include "devtools/import/GoogleDataSync.h"
#include "devtools/import/LevelCurveFeed.h"

namespace velmora {
namespace {

// The game's import, after the bake's own step over the same sheets.
class BakeImport final : public Tessfin::Sheets::Worksheet {
public:
    BakeImport(DesignData& design, const std::string& spreadsheetId)
        : import(design.gameData.data, design.database), database(design.database) {
        this->spreadsheetId = spreadsheetId;
    }

    void Parse(const Tessfin::Sheets::SheetsByTitle& sheets) override {
        complaints = AddModelRows(sheets, database);
        import.Parse(sheets);
    }

    // Of the bake's step, then of the import however far it got.
    Complaints Faults() const {
        Complaints faults = complaints;
        std::ranges::copy(import.complaints, std::back_inserter(faults));
        return faults;
    }

    GoogleDataSync import;
    Complaints complaints;  // of the bake's step

private:
    Database& database;
};

}  // namespace

Baked Bake(Tessfin::Sheets::FeedClient& workbook, const std::filesystem::path& authored,
           const std::string& spreadsheetId) {
    Baked baked;
    BakeImport bake(baked.design, spreadsheetId);
    try {
        baked.design = DesignData::Read(authored);
        LevelCurveFeed feed(workbook);
        Tessfin::Sheets::API::Import(bake, feed);
    } catch (const std::exception& failure) {
        bake.import.complaints.push_back(failure.what());
    }
    // Half-read tables would break many rules and bury the one line that matters.
    const Complaints faults = bake.Faults();
    baked.faults = faults.empty() ? BrokenDesignRules(baked.design) : faults;
    return baked;
}

}  // namespace velmora
