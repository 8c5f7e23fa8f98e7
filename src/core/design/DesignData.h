#pragma once

#include <filesystem>

#include "core/design/Database.h"
#include "core/design/GameData.h"

namespace velmora {

// Everything that the build bakes from the workbook: the tuning and the tables.
struct DesignData {
    GameData gameData;
    Database database;

    // `folder` holds tuning.json and database.json. Throws StartupError when either is missing or damaged.
    static DesignData Read(const std::filesystem::path& folder);
    void Write(const std::filesystem::path& folder);
};

}  // namespace velmora
