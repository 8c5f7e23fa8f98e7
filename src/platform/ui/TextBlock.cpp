/*
 * Turns rich text into a flat row of glyphs with known advances, then cuts that row into lines as
 * widths are asked for. Set builds the glyphs and the natural size; HeightAt and FitInto break the
 * same glyphs again. They share `lines` and `extent`, so the lines on show are those of the latest
 * break, and FitInto has to come after HeightAt when its lines are wanted.
 */
#include "platform/ui/TextBlock.h"

#include <limits>

#include "platform/render/ui/Font.h"
#include "platform/ui/Utf8.h"

namespace engine {
namespace {

constexpr float kNoLimit = std::numeric_limits<float>::infinity();
constexpr float kSlack = 0.05f;  // so that rounding in layout never wraps text that was given its own width
constexpr int kShrinkSteps = 8;
constexpr float kSpriteGapEms = 0.08f;

constexpr char32_t kNoBreakSpace = 0xA0;
constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kEmojiStyle = 0xFE0F;

bool IsSkinTone(char32_t character) {
    return character >= 0x1F3FB && character <= 0x1F3FF;
}

bool IsFlagLetter(char32_t character) {
    return character >= 0x1F1E6 && character <= 0x1F1FF;
}

// Removes from `rest` what belongs to the emoji that began with `first`.
void SkipRestOfEmoji(char32_t first, std::string_view& rest) {
    // True for the first step alone, so flag letters pair up: four in a row make two flags, not
    // one. `rest` moves on just past characters that belong.
    bool wantsFlagLetter = IsFlagLetter(first);
    for (char32_t previous = first; !rest.empty(); wantsFlagLetter = false) {
        std::string_view after = rest;
        const char32_t next = utf8::TakeFirst(after);
        const bool belongs = previous == kJoiner || next == kJoiner || next == kEmojiStyle || IsSkinTone(next) ||
                             (wantsFlagLetter && IsFlagLetter(next));
        if (!belongs) return;
        previous = next;
        rest = after;
    }
}

}  // namespace

void TextBlock::Set(std::string_view text, const Style& newStyle) {
    style = newStyle;
    glyphs.clear();
    ParseRichText(text, style.fontSize, runs);
    for (const TextRun& run : runs) run.isSprite ? AddSprite(run.text, run) : AddLetters(run);

    // Breaking with no limit gives the natural size and also forgets the fitted box; the measured
    // height has to be forgotten separately.
    BreakLines(kNoLimit);
    naturalWidth = extent.x;
    naturalHeight = extent.y;
    measuredWidth.reset();
}

void TextBlock::AddLetters(const TextRun& run) {
    for (std::string_view rest = run.text; !rest.empty();) {
        const auto start = rest.begin();
        char32_t character = utf8::TakeFirst(rest);
        if (character == U'\r' || character == kEmojiStyle) continue;
        if (character == U'\t') character = U' ';

        if (character == U'\n') {
            glyphs.push_back({character, {}, run.size, 0, {}});
        } else if (character == U' ' || character == kNoBreakSpace) {
            // A space takes the tracking twice: at size 20 and tracking 0.1 that adds 4, not 2.
            // The no-break space measures the same, but BreakLines does not break at it.
            glyphs.push_back({character, {}, run.size, (font::Advance(U' ') + 2 * style.tracking) * run.size, {}});
        } else if (!font::HasLetter(character) && font::HasEmoji(character)) {
            SkipRestOfEmoji(character, rest);
            // The sprite is named by all the bytes consumed since `start`, so the rest of the
            // emoji must be skipped first.
            AddSprite(std::string(Sprite::kEmojiPrefix).append(start, rest.begin()), run);
        } else {
            if (!font::HasLetter(character)) character = U'?';
            glyphs.push_back(
                {character, {}, run.size, (font::Advance(character) + style.tracking) * run.size, run.color});
        }
    }
}

void TextBlock::AddSprite(Sprite sprite, const TextRun& run) {
    glyphs.push_back(
        {0, std::move(sprite), run.size, (kSpriteEms + kSpriteGapEms + 4 * style.tracking) * run.size, {}});
}

float TextBlock::HeightAt(float width) {
    // Text that has room for its natural width cannot wrap, so the glyphs need no new pass.
    if (!style.wrap || width + kSlack >= naturalWidth) return naturalHeight;
    if (measuredWidth != width) {
        BreakLines(width);
        measuredWidth = width;
        measuredHeight = extent.y;
    }
    return measuredHeight;
}

float TextBlock::FitInto(Vec2 box) {
    if (fittedBox == box) return fittedScale;
    float fits = 1;
    // An unwrapped line of 200 by 20 in a box of 100 by 30 gets min(0.5, 1.5) = 0.5. The slack in
    // the divisors keeps an empty extent from dividing by zero.
    if (!FitsAt(1, box)) {
        // Shrinking the lines as they stand always fits; breaking them anew at a smaller size may fit larger.
        fits = std::max(std::min(box.x / std::max(extent.x, kSlack), box.y / std::max(extent.y, kSlack)), 0.0f);
        if (style.wrap && fits > 0) {
            float tooLarge = 1;
            for (int step = 0; step < kShrinkSteps; ++step) {
                // `fits` is a scale known to fit and `tooLarge` one that does not; eight halvings
                // close the gap to 1/256 of its width.
                const float middle = (fits + tooLarge) / 2;
                (FitsAt(middle, box) ? fits : tooLarge) = middle;
            }
            // The last trial may have been one that failed, so the lines are broken again for the
            // scale returned.
            BreakLines(box.x / fits);
        }
    }
    // Set last, because BreakLines clears it.
    fittedBox = box;
    return fittedScale = fits;
}

bool TextBlock::FitsAt(float scale, Vec2 box) {
    // Lines are measured unscaled: a box 100 wide at scale 0.5 has room for 200.
    BreakLines(style.wrap ? box.x / scale : kNoLimit);
    return extent.x * scale <= box.x + kSlack && extent.y * scale <= box.y + kSlack;
}

void TextBlock::BreakLines(float width) {
    fittedBox.reset();
    lines.clear();
    extent = {0, 0};
    size_t lineStart = 0;
    size_t wordStart = 0;
    float lineWidth = 0;
    float wordWidth = 0;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& glyph = glyphs[i];
        lineWidth += glyph.advance;
        wordWidth += glyph.advance;
        if (glyph.character == U'\n') {
            AddLine(lineStart, i);
            lineStart = wordStart = i + 1;
            lineWidth = wordWidth = 0;
        } else if (glyph.character == U' ') {
            wordStart = i + 1;
            // At width 50 with glyphs 10 wide, "abc def" passes the limit at "e": "abc" becomes a
            // line and the next begins at "d", already 20 wide. A word with no space before it on
            // its line overflows instead of being cut.
            wordWidth = 0;
        } else if (lineWidth > width + kSlack && wordStart > lineStart) {
            size_t end = wordStart;
            while (end > lineStart && glyphs[end - 1].character == U' ') --end;
            AddLine(lineStart, end);
            lineStart = wordStart;
            lineWidth = wordWidth;
        }
    }
    // Runs even with no glyphs left, so empty text has one line and a final newline adds an empty
    // one.
    AddLine(lineStart, glyphs.size());
}

void TextBlock::AddLine(size_t first, size_t end) {
    Line line{first, end, 0, first == end ? style.fontSize : 0};
    for (const Glyph& glyph : GlyphsOf(line)) {
        line.width += glyph.advance;
        line.size = std::max(line.size, glyph.size);
    }
    extent.x = std::max(extent.x, line.width);
    // Line spacing counts from the second line on: two lines of size 20 at spacing 1.5 are 20 + 30
    // high, times the font's line height.
    extent.y += line.size * font::kLineHeight * (lines.empty() ? 1 : style.lineSpacing);
    lines.push_back(line);
}

}  // namespace engine
