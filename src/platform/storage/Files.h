#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

// Where the game's files are, and whole-file reading and writing that cannot leave half a file behind. Inside the data
// folder no link is followed, neither at the file's own name nor at a folder on its way: a link there is refused as
// something in the way, so the game never reads, writes or makes a file outside the folder.
class Files {
public:
    // In the player's writable folder.
    static std::filesystem::path DataPath(std::string_view name = {});
    // Shipped with the game: terms, art, shaders, settings. By default "assets" beside the executable's folder.
    static std::filesystem::path AssetPath(std::string_view name = {});
    // The baked game data: "data" beside the executable's folder.
    static std::filesystem::path BakedPath(std::string_view name = {});

    // The bytes of a regular file (through links, outside the data folder) of at most `maxBytes`. Nothing for anything
    // else: a pipe or a device would block the game or never end.
    static std::optional<std::string> Read(const std::filesystem::path& file, std::size_t maxBytes = kMaxReadBytes);
    // Writes a temporary file, syncs it and renames it. False, after logging why, when the old file still stands.
    // More than `maxBytes`, the bound of the file's reader, is not written at all, but fails as kTooLarge: a file that
    // its reader refuses would be worse than the old one. Something other than a regular file in the temporary file's
    // place (a pipe that would block the game, a link that would be written through) is left as it is, and the write
    // fails as kInTheWay, or, for a folder, "Is a directory". A link among the folders on the way, inside the data
    // folder, fails it too, said once for the link. A link at the file's own name is replaced, never written through.
    static bool Write(const std::filesystem::path& file, std::string_view bytes, std::size_t maxBytes = kMaxReadBytes);
    // Adds the bytes to the end of a regular file (through links, outside the data folder), making it if it is missing.
    // Like Read it never waits on a pipe or a device: those are refused. Why it failed, when it did.
    static std::optional<std::string> Append(const std::filesystem::path& file, std::string_view bytes);
    // Writes the bytes to "<name>.damaged" in that folder, numbered if that is taken; an existing file is never
    // replaced, and bytes already kept under one of those names are not kept twice. The path that holds them.
    static std::optional<std::filesystem::path> Keep(const std::filesystem::path& file, std::string_view bytes);
    // Renames a damaged file to "<name>.damaged" (numbered if that is taken) and returns the new path.
    static std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file);
    // The folder's files with that extension (".json"), sorted; none when the folder is missing.
    static std::vector<std::filesystem::path> List(const std::filesystem::path& folder, std::string_view extension);

    // An empty path restores the default.
    static void SetAssetFolder(std::filesystem::path folder);

    // Why the last Write failed: the file that could not be written (the temporary one, most often) and the system's
    // error. Nothing once a Write has succeeded.
    struct Failure {
        std::filesystem::path file;
        std::error_code error;
    };
    static const std::optional<Failure>& LastFailure();

    static constexpr std::size_t kMaxReadBytes = std::size_t{256} << 20;
    // The error of a Write refused for its size; no write to the disk gives it.
    static constexpr std::errc kTooLarge = std::errc::value_too_large;
    // The error of a Write whose temporary file's place is taken by something that is not the game's to replace.
    static constexpr std::errc kInTheWay = std::errc::file_exists;

    // What a thing that is not a regular file is, in a player's words: "a folder", "a pipe", "a link".
    static std::string_view KindOf(std::filesystem::file_type type);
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
