#pragma once

#include <memory>

#include "devtools/sheets/Sheet.h"

namespace velmora::Tessfin::Sheets {

using SheetsByTitle = std::map<std::string, Sheet, std::less<>>;

// Data that is filled from a spreadsheet. A subclass maps the sheets onto its data, and throws when it cannot.
class Worksheet {
public:
    virtual ~Worksheet() = default;

    // Fetches every worksheet before the subclass sees any, so a failed request imports nothing.
    void Parse(FeedClient& client, std::span<const WorksheetEntry> feed);
    virtual void Parse(const SheetsByTitle& sheets) = 0;

    std::string spreadsheetId;
};

// Runs one import from start to end, blocking the caller.
struct API {
    static constexpr std::string_view ServiceName = "SheetReader";
    static constexpr std::string_view WorksheetQuery = "/feeds/worksheets/{0}/public/full";

    // A failure is logged and gives false; what the worksheet wrote before it stays written.
    static bool Sync(Worksheet& worksheet, FeedClient& client);
    // The same, but a failure is thrown.
    static void Import(Worksheet& worksheet, FeedClient& client);

    // The host named by the setting "sheets.host"; without one, the CSV files in `folder`.
    static std::unique_ptr<FeedClient> OpenClient(const std::string& folder);
};

}  // namespace velmora::Tessfin::Sheets
