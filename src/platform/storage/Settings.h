#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Hosts, keys, links and ids: "settings.json" in the assets, with any override laid over it key by key.
// A key is a dotted path ("mail.url"; list elements by index, "games.0.link"). Absent or mistyped gives the fallback.
class Settings {
public:
    static bool Has(std::string_view key);
    static std::string Text(std::string_view key, std::string_view fallback = {});
    static double Number(std::string_view key, double fallback = 0);
    static bool Flag(std::string_view key, bool fallback = false);
    static std::vector<std::string> Texts(std::string_view key);
    // How many elements a list has.
    static int Count(std::string_view key);

    // Both throw StartupError for a file that is missing or is not one JSON object.
    static void Load();
    static void Override(const std::filesystem::path& file);
};

}  // namespace engine
