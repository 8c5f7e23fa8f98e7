#pragma once

#include <string>
#include <vector>

namespace velmora::Tessfin::Sheets {

// A cell that is not empty. Rows and columns count from 1.
struct FeedCell {
    int row = 0;
    int column = 0;
    std::string value;
};

struct WorksheetEntry {
    std::string title;
    std::string address;  // where the client that listed it finds its cells
};

// Where a spreadsheet comes from. Both queries block, and throw when they cannot answer.
class FeedClient {
public:
    virtual ~FeedClient() = default;

    virtual std::vector<WorksheetEntry> QueryWorksheets(const std::string& spreadsheetId) = 0;
    virtual std::vector<FeedCell> QueryCells(const WorksheetEntry& entry) = 0;
};

}  // namespace velmora::Tessfin::Sheets
