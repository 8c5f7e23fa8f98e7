#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Texts and integers by key, kept in "prefs.json" in the data folder. Changes reach the disk at Flush, which the app
// also calls after every pause. A key that holds the other type reads as the fallback.
class Preferences {
public:
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // False, after logging why, when the file could not be written, or would be larger than Open reads; the old file is
    // then intact, the changes are kept, and the next Flush tries again. Files::LastFailure says why.
    [[nodiscard]] static bool Flush();

    // Reads the data folder's file. One that does not parse is set aside under another name, never overwritten.
    // Refuses, saying why, anything but a regular file of a sane size: a pipe would hang the start.
    static void Open();
    // Where the last Open set a damaged file aside, for the first caller; nothing when it did not.
    static std::optional<std::filesystem::path> TakeSetAsideFile();
    // Forgets everything without writing. Until the next Open, values live in memory only.
    static void Close();
};

}  // namespace engine
