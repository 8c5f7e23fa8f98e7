#pragma once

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

// A letter as a distance field, good for any size and outline: alpha is 0.5 on its edge, and falls to 0 at
// kFieldReach outside it.
struct LetterField {
    SpritePixels pixels;
    Rect area;  // what the pixels cover, from the pen's place on the baseline
};
LetterField MakeField(char32_t character);

SpritePixels DrawEmoji(std::string_view emoji);

}  // namespace engine::font
