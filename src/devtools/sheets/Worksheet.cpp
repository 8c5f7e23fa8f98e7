/*
 * Carries out an import: the client lists the tabs, each tab's cells become a Sheet, and the
 * subclass receives them all by title. Import lets failures through, and Sync turns them into a
 * log line and false.
 */
#include "devtools/sheets/Worksheet.h"

#include "devtools/sheets/CsvFeedClient.h"
#include "devtools/sheets/HttpFeedClient.h"
#include "platform/scene/Log.h"
#include "platform/storage/Settings.h"

namespace velmora::Tessfin::Sheets {

void Worksheet::Parse(FeedClient& client, std::span<const WorksheetEntry> feed) {
    SheetsByTitle sheets;
    for (const WorksheetEntry& entry : feed) {
        // Builds each Sheet in place inside the map, since it can be neither copied nor moved. A
        // title already present is refused, as when two CSV files in different subfolders share a
        // name.
        if (!sheets.try_emplace(entry.title, entry.title, client.QueryCells(entry)).second) {
            throw std::runtime_error(fmt::format("Two tabs are called \"{}\"", entry.title));
        }
    }
    Parse(sheets);
}

bool API::Sync(Worksheet& worksheet, FeedClient& client) {
    try {
        Import(worksheet, client);
        return true;
    } catch (const std::exception& failure) {
        engine::Log::Info("Failed to sync with google data: {}", engine::Log::Excerpt(failure.what()));
        return false;
    }
}

void API::Import(Worksheet& worksheet, FeedClient& client) {
    const auto feed = client.QueryWorksheets(worksheet.spreadsheetId);
    // An empty listing is treated as a failure, so the worksheet's data is left untouched.
    if (feed.empty()) throw std::runtime_error("Please check if spreadsheet is published to web and its ID is OK");
    worksheet.Parse(client, feed);
}

std::unique_ptr<FeedClient> API::OpenClient(const std::string& folder) {
    std::string host = engine::Settings::Text("sheets.host");
    if (host.empty()) return std::make_unique<CsvFeedClient>(folder);
    return std::make_unique<HttpFeedClient>(std::move(host));
}

}  // namespace velmora::Tessfin::Sheets
