#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "platform/ui/Rect.h"
#include "platform/ui/Sprite.h"

// The game's one typeface and the colour emoji font behind it. Lengths are in ems. Nothing here needs GL.
namespace engine::font {

inline constexpr float kLineHeight = 1.2f;
inline constexpr float kAscent = 0.94f;  // from the top of a line to its baseline: centres the letters by eye
inline constexpr float kFieldReach = 0.28f;

// Opens the fonts, which otherwise happens on first use. Throws StartupError when one is not installed.
void Load();

bool HasLetter(char32_t character);
bool HasEmoji(char32_t character);
float Advance(char32_t character);

// A letter is shown from a distance field, good for any size and outline: alpha is 0.5 on its edge, and falls to 0
// at kFieldReach outside it. It is made in two steps, so that many letters can be made at once: the letter is drawn
// on the thread that draws the UI, and the field is made from that drawing on any thread.
struct LetterDrawing {
    SpritePixels drawing;
    glm::ivec2 corner;  // of the field, in the drawing
    glm::ivec2 size;    // of the field, in pixels
    Rect area;          // what the field covers, from the pen's place on the baseline
};
LetterDrawing DrawLetter(char32_t character);

// The memory that making a field of up to this size takes besides the field itself. It is allotted on the thread that
// draws the UI, and so is the picture the field goes into: the thread that makes fields then allocates nothing, and so
// holds on to no memory of its own after.
class FieldRoom {
public:
    explicit FieldRoom(glm::ivec2 largest);
    std::span<float> Cells() const { return {cells.get(), count}; }

private:
    std::size_t count;
    std::unique_ptr<float[]> cells;
};
// Writes the field into `picture`, of premultiplied pixels, with its top left corner at `corner`.
void MakeField(const LetterDrawing& letter, const FieldRoom& room, SpritePixels& picture, glm::ivec2 corner);

SpritePixels DrawEmoji(std::string_view emoji);

}  // namespace engine::font
