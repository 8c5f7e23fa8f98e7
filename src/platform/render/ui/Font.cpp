/*
 * Finds and opens the letter and emoji fonts through SDL_ttf, and turns letters into distance
 * fields. DrawLetter draws a letter at kOutlineEm and works out the field's size and place from
 * its metrics; MakeField then measures how far each cell of that drawing lies from ink and from
 * paper, and averages blocks of cells into the field's pixels. The open fonts and remembered
 * metrics are static and have no lock, so the calls that reach them belong on one thread.
 * MakeField touches just its arguments, so several can run at once if each has its own room and
 * picture.
 */
#include "platform/render/ui/Font.h"

#include <SDL2/SDL_ttf.h>
#include <fmt/format.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <span>
#include <unordered_map>

#include "platform/host/StartupError.h"
#include "platform/render/ui/Pixels.h"
#include "platform/storage/Files.h"

namespace engine::font {
namespace {

namespace fs = std::filesystem;

constexpr int kFieldEm = 64;
constexpr int kOversampling = 3;
// One field pixel averages 3 by 3 cells of the drawing, so letters are drawn at 64 * 3 = 192
// pixels to the em.
constexpr int kOutlineEm = kFieldEm * kOversampling;
constexpr int kEmojiEm = 109;  // the one size that the emoji font holds
constexpr SDL_Color kInk{255, 255, 255, 255};

// Compares the file name without its extension and takes the first match, so a font among the
// game's assets wins over an installed one.
fs::path FindFontFile(std::string_view name, std::string_view package) {
    std::vector<fs::path> folders{Files::AssetPath("fonts"), "/usr/share/fonts", "/usr/local/share/fonts"};
    if (const char* home = std::getenv("HOME")) {
        folders.push_back(fs::path(home) / ".local/share/fonts");
        folders.push_back(fs::path(home) / ".fonts");
    }
    for (const fs::path& folder : folders) {
        std::error_code unreadable;
        // Given an error code, a folder that is missing or cannot be opened yields an empty walk
        // instead of an exception, and the search moves on.
        for (const auto& entry :
             fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, unreadable)) {
            if (entry.path().stem() == name) return entry.path();
        }
    }
    throw StartupError(fmt::format("The font {} was not found: install the package {}.", name, package));
}

// Owns one open font and one TTF_Init. SDL_ttf counts those, so the first face destroyed does not
// shut the library down under the other. A copy would close the same font twice.
class Face {
public:
    Face(std::string_view name, std::string_view package, int pixelsPerEm) {
        const fs::path file = FindFontFile(name, package);
        // The font also stays null when the library fails to start, so the one check below covers
        // both failures.
        if (TTF_Init() == 0) font = TTF_OpenFont(file.c_str(), pixelsPerEm);
        if (!font) {
            throw StartupError(
                fmt::format("Cannot read {} ({}): reinstall the package {}.", file.string(), TTF_GetError(), package));
        }
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
    }
    ~Face() {
        TTF_CloseFont(font);
        TTF_Quit();
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    TTF_Font* font = nullptr;
};

// Opened by the first call and kept until the program ends. If opening throws, the next call tries
// again.
TTF_Font* Letters() {
    static const Face face("Dosis-ExtraBold", "fonts-dosis", kOutlineEm);
    return face.font;
}

TTF_Font* Emoji() {
    static const Face face("NotoColorEmoji", "fonts-noto-color-emoji", kEmojiEm);
    return face.font;
}

// SDL_ttf keeps each glyph it draws, but a glyph is drawn once, into the atlas, and the copy would only take room:
// setting the hinting again clears them.
SpritePixels Drawn(TTF_Font* font, SDL_Surface* surface) {
    SpritePixels pixels = TakePixels(surface);
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return pixels;
}

// In pixels of kOutlineEm.
struct Metrics {
    bool exists = false;
    int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
};

// Asks the font once per character and remembers the answer, even for one it lacks, whose advance
// stays 0. The reference outlives later insertions, since an unordered_map does not move its
// elements when it grows.
const Metrics& MetricsOf(char32_t character) {
    static std::unordered_map<char32_t, Metrics> known;
    const auto [entry, isNew] = known.try_emplace(character);
    Metrics& m = entry->second;
    if (isNew && TTF_GlyphIsProvided32(Letters(), character)) {
        m.exists = TTF_GlyphMetrics32(Letters(), character, &m.left, &m.right, &m.bottom, &m.top, &m.advance) == 0;
    }
    return m;
}

size_t CellsOf(glm::ivec2 size) {
    return static_cast<size_t>(size.x) * static_cast<size_t>(size.y);
}

// The room that one row of a grid takes while it is spread.
size_t HullRoom(glm::ivec2 size) {
    return 3 * static_cast<size_t>(size.x);
}

// A grid that ends up holding each cell's squared distance to the nearest marked one. It works in room given to it.
class DistanceGrid {
public:
    DistanceGrid(glm::ivec2 size, std::span<float> cells, std::span<float> hull)
        : size(size),
          cells(cells),
          hullX(hull.data()),
          hullHeight(hullX + size.x),
          hullLowestFrom(hullHeight + size.x) {
        std::ranges::fill(cells, kFar);
    }

    void Mark(int x, int y) { cells[y * size.x + x] = 0; }
    float Distance(int x, int y) const { return std::sqrt(cells[y * size.x + x]); }

    void Spread() {
        SpreadAlongColumns();
        for (int y = 0; y < size.y; ++y) SpreadAlongRow(&cells[y * size.x]);
    }

private:
    // Means that no mark was found. An empty column stays at 1000 through both sweeps and is
    // 1000000 once squared, which SpreadAlongRow looks for. A grid must have fewer rows than this,
    // or real distances would be capped.
    static constexpr float kFar = 1000;

    void SpreadAlongColumns() {
        const auto row = static_cast<size_t>(size.x);
        // The sweep down brings distances from marks above, the sweep up from marks below: a
        // column marked in row 2 alone becomes 2 1 0 1 2. Squaring waits until both are done,
        // because adding 1 per step works on plain distances.
        for (size_t i = row; i < cells.size(); ++i) cells[i] = std::min(cells[i], cells[i - row] + 1);
        for (size_t i = cells.size() - row; i-- > 0;) cells[i] = std::min(cells[i], cells[i + row] + 1);
        for (float& cell : cells) cell *= cell;
    }

    // Each cell is the tip of a parabola; the lowest of them at a place is the distance there. The hull holds the
    // parabolas that are the lowest somewhere: each one's tip, and from where on it is the lowest.
    void SpreadAlongRow(float* row) {
        hullX[0] = 0;
        hullHeight[0] = row[0];
        // No crossing is this low, so the loop that drops parabolas stops at the first one and
        // cannot empty the hull.
        hullLowestFrom[0] = -std::numeric_limits<float>::infinity();
        size_t parabolas = 1;
        for (int i = 1; i < size.x; ++i) {
            // Of a run of marked cells only the ends can be the nearest to another, and an empty column never is.
            const bool isInsideRun = i + 1 < size.x && row[i - 1] + row[i] + row[i + 1] == 0;
            if (isInsideRun || row[i] >= kFar * kFar) continue;
            const float x = static_cast<float>(i);
            // Where the new parabola meets parabola p. With tips at column 0, height 0 and column
            // 4, height 8, it is (8 + 16) / 8 = 3, where both stand at 9. If that is no later than
            // where p takes over, p is the lowest nowhere and is dropped.
            const auto crossing = [&](size_t p) {
                return (row[i] + x * x - hullHeight[p] - hullX[p] * hullX[p]) / (2 * (x - hullX[p]));
            };
            while (crossing(parabolas - 1) <= hullLowestFrom[parabolas - 1]) --parabolas;
            hullLowestFrom[parabolas] = crossing(parabolas - 1);
            hullX[parabolas] = x;
            hullHeight[parabolas] = row[i];
            ++parabolas;
        }
        size_t lowest = 0;
        for (int x = 0; x < size.x; ++x) {
            // Marked cells inside a run were left out of the hull, which would give them the
            // distance to the run's end instead of 0.
            if (row[x] == 0) continue;
            while (lowest + 1 < parabolas && hullLowestFrom[lowest + 1] < x) ++lowest;
            // The row can be overwritten in place because the hull keeps its own copy of the
            // heights.
            row[x] = (x - hullX[lowest]) * (x - hullX[lowest]) + hullHeight[lowest];
        }
    }

    glm::ivec2 size;
    std::span<float> cells;
    float* hullX;
    float* hullHeight;
    float* hullLowestFrom;
};

// Outside the drawing counts as clear, which MakeField relies on: the field's margin usually
// reaches past the drawing's edges.
uint8_t AlphaAt(const SpritePixels& picture, glm::ivec2 at) {
    const bool inside = at.x >= 0 && at.y >= 0 && at.x < picture.width && at.y < picture.height;
    return inside ? picture.rgba[(at.y * picture.width + at.x) * 4 + 3] : 0;
}

// The column and the row may come from different pixels. A drawing without ink gives its own width
// and height.
glm::ivec2 TopLeftOfInk(const SpritePixels& picture) {
    glm::ivec2 corner{picture.width, picture.height};
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (AlphaAt(picture, {x, y}) > 0) corner = glm::min(corner, {x, y});
        }
    }
    return corner;
}

size_t GridRoom(glm::ivec2 size) {
    return CellsOf(size * kOversampling);
}

}  // namespace

// Not cleared: each part is filled before it is read.
FieldRoom::FieldRoom(glm::ivec2 largest)
    : count(2 * GridRoom(largest) + CellsOf(largest) + HullRoom(largest * kOversampling)),
      cells(std::make_unique_for_overwrite<float[]>(count)) {}

// The field over the letter's `size` cells, the first of which lies at its `corner` in the drawing.
void MakeField(const LetterDrawing& letter, const FieldRoom& room, SpritePixels& picture, glm::ivec2 corner) {
    const glm::ivec2 size = letter.size;
    const glm::ivec2 fine = size * kOversampling;
    const std::span<float> cells = room.Cells();
    // The room is divided by this letter's size: two fine grids, the depths, then the hull. The
    // grids can share one hull because they are spread one after the other.
    const std::span<float> hull = cells.subspan(2 * GridRoom(size) + CellsOf(size), HullRoom(fine));
    DistanceGrid toInk(fine, cells.first(GridRoom(size)), hull);
    DistanceGrid toPaper(fine, cells.subspan(GridRoom(size), GridRoom(size)), hull);
    for (int y = 0; y < fine.y; ++y) {
        // Each fine cell is marked in exactly one grid, so one of its two distances is 0 and the
        // other at least 1.
        for (int x = 0; x < fine.x; ++x)
            (AlphaAt(letter.drawing, letter.corner + glm::ivec2(x, y)) > 127 ? toInk : toPaper).Mark(x, y);
    }
    toInk.Spread();
    toPaper.Spread();

    const std::span<float> depths = cells.subspan(2 * GridRoom(size), CellsOf(size));
    std::ranges::fill(depths, 0.0f);
    for (int y = 0; y < fine.y; ++y) {
        for (int x = 0; x < fine.x; ++x) {
            const float depth = toPaper.Distance(x, y) - toInk.Distance(x, y);
            // Depth is positive in ink and negative on paper. The edge runs halfway between
            // neighbouring cells, so the 1 and -1 on its two sides become 0.5 and -0.5.
            depths[y / kOversampling * size.x + x / kOversampling] += depth - std::copysign(0.5f, depth);
        }
    }

    for (int y = 0; y < size.y; ++y) {
        auto pixel = picture.rgba.begin() + ((corner.y + y) * picture.width + corner.x) * 4;
        for (int x = 0; x < size.x; ++x) {
            const float ems = depths[y * size.x + x] / (kOversampling * kOversampling * kOutlineEm);
            // An average depth of 0 gives 0.5; 0.14 em outside the edge gives 0.5 - 0.25 = 0.25,
            // stored as 64. All four channels get the same value, which is white in premultiplied
            // form.
            const float level = std::clamp(0.5f + 0.5f * ems / kFieldReach, 0.0f, 1.0f);
            pixel = std::fill_n(pixel, 4, static_cast<uint8_t>(std::lround(level * 255)));
        }
    }
}

void Load() {
    Letters();
    Emoji();
}

bool HasLetter(char32_t character) {
    return MetricsOf(character).exists;
}

bool HasEmoji(char32_t character) {
    return TTF_GlyphIsProvided32(Emoji(), character) != 0;
}

float Advance(char32_t character) {
    return static_cast<float>(MetricsOf(character).advance) / kOutlineEm;
}

LetterDrawing DrawLetter(char32_t character) {
    const Metrics& metrics = MetricsOf(character);
    SpritePixels drawing = Drawn(Letters(), TTF_RenderGlyph32_Blended(Letters(), character, kInk));
    const int margin = static_cast<int>(std::ceil(kFieldReach * kOutlineEm));
    const glm::ivec2 ink{metrics.right - metrics.left, metrics.top - metrics.bottom};
    // Adding 1 after the division keeps the whole margin covered: ink 100 wide with margins of 54
    // needs 208 cells, and 208 / 3 + 1 = 70 pixels span 210.
    const glm::ivec2 size = (ink + 2 * margin) / kOversampling + 1;

    const Vec2 topLeft = Vec2(metrics.left - margin, metrics.top + margin) / static_cast<float>(kOutlineEm);
    const Vec2 extent = Vec2(size) / static_cast<float>(kFieldEm);
    // The metrics give the size of the ink but not its place in the drawing, so that is searched
    // for, before the drawing is moved away. The corner is often negative.
    const glm::ivec2 corner = TopLeftOfInk(drawing) - margin;
    return {std::move(drawing), corner, size, {{topLeft.x, topLeft.y - extent.y}, {topLeft.x + extent.x, topLeft.y}}};
}

SpritePixels DrawEmoji(std::string_view emoji) {
    // The view need not end in a null, which SDL_ttf needs, hence the copy.
    return Drawn(Emoji(), TTF_RenderUTF8_Blended(Emoji(), std::string(emoji).c_str(), kInk));
}

}  // namespace engine::font
