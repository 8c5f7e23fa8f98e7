#pragma once

#include <filesystem>

#include "devtools/sheets/FeedClient.h"

namespace velmora::Tessfin::Sheets {

// A spreadsheet kept as files: every .csv file in a folder, or below it, is the worksheet of that name.
// The folder holds one spreadsheet, so the id plays no part.
class CsvFeedClient : public FeedClient {
public:
    explicit CsvFeedClient(std::filesystem::path folder) : folder(std::move(folder)) {}

    std::vector<WorksheetEntry> QueryWorksheets(const std::string& spreadsheetId) override;
    std::vector<FeedCell> QueryCells(const WorksheetEntry& entry) override;

private:
    std::filesystem::path folder;
};

// The cells of one CSV text. Throws when its quotes do not pair up.
std::vector<FeedCell> ParseCsv(std::string_view text);

}  // namespace velmora::Tessfin::Sheets
