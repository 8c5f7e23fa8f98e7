#pragma once

#include <map>

#include "devtools/sheets/FeedClient.h"

namespace velmora {

// A workbook with its long level tabs written out. Each row of the tab "LevelCurves" becomes the tab of that
// structure, with the milestones that "LevelMilestones" lists for its plan. A tab written by hand takes precedence.
// The curves are explained in design/README.md; a bad cell in either tab throws.
class LevelCurveFeed : public Tessfin::Sheets::FeedClient {
public:
    explicit LevelCurveFeed(FeedClient& workbook) : workbook(workbook) {}

    std::vector<Tessfin::Sheets::WorksheetEntry> QueryWorksheets(const std::string& spreadsheetId) override;
    std::vector<Tessfin::Sheets::FeedCell> QueryCells(const Tessfin::Sheets::WorksheetEntry& entry) override;

private:
    FeedClient& workbook;
    // The tabs written out, and the two curve tabs as they were read for them.
    std::map<std::string, std::vector<Tessfin::Sheets::FeedCell>> generated;
};

}  // namespace velmora
