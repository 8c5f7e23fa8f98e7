#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Math.h"

namespace engine {

// A stretch of text in one style, or one inline sprite.
struct TextRun {
    std::string_view text;  // the sprite's key when isSprite
    bool isSprite = false;
    float size = 0;
    std::optional<Color> color;
};

// Splits text at its tags; the runs point into `text`. Percent and signed sizes are relative to `baseSize`. A tag
// left open lasts to the end, a stray closing tag does nothing, and anything else in angle brackets is just text.
void ParseRichText(std::string_view text, float baseSize, std::vector<TextRun>& runs);

std::string WithoutTags(std::string_view text);

}  // namespace engine
