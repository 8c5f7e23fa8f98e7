#pragma once

#include "devtools/sheets/FeedClient.h"

namespace velmora::Tessfin::Sheets {

// A spreadsheet published on a web host, which answers two GET requests with JSON:
//     /feeds/worksheets/<spreadsheet id>/public/full   {"entries": [{"title": "OtherData", "id": "7"}]}
//     /feeds/cells/<spreadsheet id>/<id>/public/full   {"cells": [{"row": 1, "column": 1, "value": "Key"}]}
class HttpFeedClient : public FeedClient {
public:
    // `host` includes its scheme: "https://sheets.example.com".
    explicit HttpFeedClient(std::string host) : host(std::move(host)) {}

    std::vector<WorksheetEntry> QueryWorksheets(const std::string& spreadsheetId) override;
    std::vector<FeedCell> QueryCells(const WorksheetEntry& entry) override;

private:
    std::string host;
};

}  // namespace velmora::Tessfin::Sheets
