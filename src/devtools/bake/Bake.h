#pragma once

#include <filesystem>

#include "core/design/DesignData.h"
#include "devtools/sheets/FeedClient.h"

namespace velmora {

// The game data made from a workbook. It may ship only when `faults` is empty.
struct Baked {
    DesignData design;
    std::vector<std::string> faults;
};

// Runs the game's own import of `workbook` over the rows in the folder `authored`, then checks the result.
Baked Bake(Tessfin::Sheets::FeedClient& workbook, const std::filesystem::path& authored,
           const std::string& spreadsheetId = {});

}  // namespace velmora
