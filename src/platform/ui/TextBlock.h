#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/ui/Rect.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Sprite.h"

namespace engine {

// A label's text, measured and broken into lines. It needs only the font's advances, so it is the same with or
// without GL, and it remembers its last answers, so asking every frame is cheap.
class TextBlock {
public:
    struct Style {
        float fontSize = 0;
        float lineSpacing = 1;
        float tracking = 0;  // extra room after each letter, in ems
        bool wrap = false;

        bool operator==(const Style&) const = default;
    };
    struct Glyph {
        char32_t character = 0;
        Sprite sprite;  // in place of the character
        float size = 0;
        float advance = 0;
        std::optional<Color> color;
    };
    struct Line {
        size_t first = 0, end = 0;
        float width = 0;
        float size = 0;  // of its largest glyph
    };

    static constexpr float kSpriteEms = 1.12f;

    void Set(std::string_view text, const Style& newStyle);
    const Style& CurrentStyle() const { return style; }

    // With no line wrapped.
    float NaturalWidth() const { return naturalWidth; }
    float HeightAt(float width);

    // Breaks the lines for a box, and returns the scale, at most 1, at which they then fit it.
    float FitInto(Vec2 box);
    std::span<const Line> Lines() const { return lines; }
    std::span<const Glyph> GlyphsOf(const Line& line) const {
        return std::span(glyphs).subspan(line.first, line.end - line.first);
    }
    Vec2 Extent() const { return extent; }

private:
    void AddLetters(const TextRun& run);
    void AddSprite(Sprite sprite, const TextRun& run);
    void BreakLines(float width);
    void AddLine(size_t first, size_t end);
    bool FitsAt(float scale, Vec2 box);

    Style style;
    std::vector<TextRun> runs;  // kept only for its capacity
    std::vector<Glyph> glyphs;
    std::vector<Line> lines;
    Vec2 extent{0, 0};
    float naturalWidth = 0;
    float naturalHeight = 0;

    std::optional<float> measuredWidth;
    float measuredHeight = 0;
    std::optional<Vec2> fittedBox;
    float fittedScale = 1;
};

}  // namespace engine
