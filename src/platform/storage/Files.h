#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Where the game's files are, and whole-file reading and writing that cannot leave half a file behind.
class Files {
public:
    // In the player's writable folder.
    static std::filesystem::path DataPath(std::string_view name = {});
    // Shipped with the game: terms, art, shaders, settings. By default "assets" beside the executable's folder.
    static std::filesystem::path AssetPath(std::string_view name = {});
    // The baked game data: "data" beside the executable's folder.
    static std::filesystem::path BakedPath(std::string_view name = {});

    static std::optional<std::string> Read(const std::filesystem::path& file);
    // Writes a temporary file, syncs it and renames it. False, after logging why, when the old file still stands.
    static bool Write(const std::filesystem::path& file, std::string_view bytes);
    // Renames a damaged file to "<name>.damaged" (numbered if that is taken) and returns the new path.
    static std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file);
    // The folder's files with that extension (".json"), sorted; none when the folder is missing.
    static std::vector<std::filesystem::path> List(const std::filesystem::path& folder, std::string_view extension);

    // An empty path restores the default.
    static void SetAssetFolder(std::filesystem::path folder);
};

// Makes a folder the data folder, and keeps other copies of the game out of it, for as long as this object lives.
// Throws StartupError when the folder cannot be written or is in use.
class DataFolder {
public:
    explicit DataFolder(const std::filesystem::path& folder);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

private:
    int lockFile = -1;
};

}  // namespace engine
