#include "devtools/bake/Bake.h"

#include "devtools/bake/DesignRules.h"
#include "devtools/import/GoogleDataSync.h"
#include "devtools/import/LevelCurveFeed.h"

namespace velmora {

Baked Bake(Tessfin::Sheets::FeedClient& workbook, const std::filesystem::path& authored,
           const std::string& spreadsheetId) {
    Baked baked;
    GoogleDataSync import(baked.design.gameData.data, baked.design.database);
    import.spreadsheetId = spreadsheetId;
    try {
        baked.design = DesignData::Read(authored);
        LevelCurveFeed feed(workbook);
        Tessfin::Sheets::API::Import(import, feed);
    } catch (const std::exception& failure) {
        import.complaints.push_back(failure.what());
    }
    // Half-read tables would break many rules and bury the one line that matters.
    baked.faults = import.complaints.empty() ? BrokenDesignRules(baked.design) : import.complaints;
    return baked;
}

}  // namespace velmora
