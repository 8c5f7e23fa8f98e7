find_package(PkgConfig REQUIRED)
pkg_check_modules(Media REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image glesv2 libzstd libpng zlib)
# libcurl is loaded when the first request goes out (see Http.cpp): only its header is needed here.
pkg_check_modules(Curl REQUIRED libcurl)
find_package(CLI11 REQUIRED)
find_package(date REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
find_package(SQLite3 REQUIRED)
find_library(CSV_LIBRARY csv REQUIRED)
find_library(SQLITECPP_LIBRARY SQLiteCpp REQUIRED)

set(PLATFORM_LIBRARIES PkgConfig::Media ${CMAKE_DL_LIBS} date::date fmt::fmt glm::glm nlohmann_json::nlohmann_json spdlog::spdlog)
set(GAME_LIBRARIES ${CSV_LIBRARY} ${SQLITECPP_LIBRARY} SQLite::SQLite3)

set(PRECOMPILED_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <numbers> <numeric> <optional> <ranges> <set> <span> <string> <string_view> <unordered_map> <unordered_set>
    <utility> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/matrix_transform.hpp> <glm/gtc/quaternion.hpp>)
