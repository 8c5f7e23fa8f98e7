#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <optional>

namespace velmora {

// How one start of the game is set up. An empty path or an absent value means the default.
struct Options {
    std::filesystem::path dataDir;
    std::filesystem::path assets;
    std::filesystem::path settings;  // laid over the default settings
    std::filesystem::path save;      // its text is stored as the save before the game starts
    std::optional<std::uint64_t> seed;
    std::optional<std::int64_t> now;  // Unix seconds; with it the wall clock is simulated
    glm::ivec2 size{540, 960};
    bool debug = false;
};

}  // namespace velmora
