/*
 * Moves the tuning and the tables between memory and two JSON files in one folder. Both directions
 * stop with an exception at the first file that fails, so a failed Write can leave a new tuning
 * file beside an old database file.
 */
#include "core/design/DesignData.h"

#include "platform/host/StartupError.h"
#include "platform/storage/Files.h"
#include "platform/storage/Record.h"

namespace velmora {
namespace {

constexpr std::string_view kTuningFile = "tuning.json";
constexpr std::string_view kDatabaseFile = "database.json";

void ReadRecord(const std::filesystem::path& file, auto& record) {
    const auto text = engine::Files::Read(file);
    // No text at all is reported as missing, and text that does not convert as damaged.
    if (text && engine::FromJson(*text, record)) return;
    throw engine::StartupError(fmt::format("The game data in {} is {}. Build or install the game again.", file.string(),
                                           text ? "damaged" : "missing"));
}

void WriteRecord(const std::filesystem::path& file, const auto& record) {
    if (!engine::Files::Write(file, engine::ToJson(record))) throw std::runtime_error("Cannot write " + file.string());
}

}  // namespace

DesignData DesignData::Read(const std::filesystem::path& folder) {
    DesignData design;
    ReadRecord(folder / kTuningFile, design.gameData.data);
    ReadRecord(folder / kDatabaseFile, design.database);
    // Comes last because it searches the tables that the line above has filled.
    design.database.Link();
    return design;
}

void DesignData::Write(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    WriteRecord(folder / kTuningFile, gameData.data);
    WriteRecord(folder / kDatabaseFile, database);
}

}  // namespace velmora
