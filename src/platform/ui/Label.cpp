/*
 * Shows plain text or a translated term, laid out by a TextBlock. Setters only mark what is out of
 * date: Text translates when it is next asked, and Block lays out again when the text or style has
 * changed. Measuring and painting both go through these two, so they agree on the same lines.
 * Painting walks the glyphs once for each layer, with shadow and outline behind the letters.
 */
#include "platform/ui/Label.h"

#include "platform/render/ui/Font.h"
#include "platform/ui/TextBlock.h"
#include "platform/ui/UiPainter.h"

namespace engine {
namespace {

constexpr float kTrackingPerOutline = 0.3f;  // outlined letters need some air between them
constexpr float kSpriteCenterEms = 0.35f;    // above the baseline

bool IsInk(const TextBlock::Glyph& glyph) {
    return glyph.character > U' ' && glyph.character != U'\u00A0';
}

}  // namespace

Label::Label(std::string text, float fontSize) : fontSize(fontSize), text(std::move(text)) {}

Label::~Label() = default;

void Label::SetText(std::string_view newText) {
    // Plain text replaces the term, or the next change of language would overwrite it.
    term.clear();
    if (text == newText) return;
    text = newText;
    textChanged = true;
}

void Label::SetTerm(std::string_view newTerm) {
    if (newTerm.empty()) return SetText("");
    if (term == newTerm) return;
    term = newTerm;
    // Null matches no language, so the next call of Text translates again.
    translatedInto = nullptr;
}

void Label::SetParam(std::string_view name, std::string_view value) {
    const auto param = std::ranges::find(params, name, &TermParam::name);
    if (param == params.end()) {
        params.emplace_back(name, value);
    } else if (param->value != value) {
        param->value = value;
    } else {
        return;
    }
    translatedInto = nullptr;
}

const std::string& Label::Text() const {
    // The address of the language tells whether the text is current, so a change of language needs
    // no call to the label.
    if (!term.empty() && translatedInto != &Terms::Current()) {
        translatedInto = &Terms::Current();
        text = Term(term, params);
        textChanged = true;
    }
    return text;
}

std::string Label::PlainText() const {
    return WithoutTags(Text());
}

TextBlock& Label::Block() const {
    const std::string& current = Text();
    // Tracking is a share of the font size: an outline of 4 at size 40 gives 0.3 * 4 / 40 = 0.03.
    // A size of zero would divide by zero.
    const TextBlock::Style style{fontSize, lineSpacing, fontSize > 0 ? kTrackingPerOutline * outline / fontSize : 0,
                                 wrap};
    if (!block) block = std::make_unique<TextBlock>();
    // The exchange stands first so that the flag is cleared even when the style differs too.
    if (std::exchange(textChanged, false) || block->CurrentStyle() != style) block->Set(current, style);
    return *block;
}

// The outline needs room at the ends of a line; above and below, the line's own height has it.
Vec2 Label::Margin() const {
    return {2 * outline, 0};
}

float Label::ContentWidth() const {
    return Text().empty() ? 0 : Block().NaturalWidth() + Margin().x;
}

float Label::ContentHeight(float width) const {
    // The margin comes off the width here, just as ContentWidth adds it, so that text given its
    // natural width does not wrap.
    return Block().HeightAt(width - Margin().x);
}

float Label::FitScale() const {
    return Block().FitInto(UiRect::Of(GetObject())->Size() - Margin());
}

// Calls visit(glyph, pen, scale), where the pen is on the baseline.
template <class Visit>
void Label::ForEachGlyph(const Rect& area, const Visit& visit) const {
    const Vec2 room = area.Size() - Margin();
    // Block brings the layout up to date; the lines below can then use the member directly.
    const float scale = Block().FitInto(room);
    float top = area.max.y - (room.y - block->Extent().y * scale) * LeadingShare(alignY);
    float spacing = 1;
    for (const TextBlock::Line& line : block->Lines()) {
        // The first line takes a spacing of 1 and the later ones lineSpacing, so spacing adds no
        // room above the text.
        top -= line.size * scale * font::kLineHeight * std::exchange(spacing, lineSpacing);
        Vec2 pen{area.min.x + outline + (room.x - line.width * scale) * LeadingShare(alignX),
                 top + line.size * scale * (font::kLineHeight - font::kAscent)};
        for (const TextBlock::Glyph& glyph : block->GlyphsOf(line)) {
            visit(glyph, pen, scale);
            pen.x += glyph.advance * scale;
        }
    }
}

void Label::Paint(UiPainter& painter, const Rect& area) const {
    // Widened by the font size, since ink can reach beyond the rectangle; a label wholly outside
    // the clip is skipped.
    const Rect reach = painter.placement.Bounds(area.Grown(fontSize));
    if (Text().empty() || color.a <= 0 || reach.Intersection(painter.clip).IsEmpty()) return;
    // Fades all layers alike. The letters below therefore use the colour at full alpha, or it
    // would count twice.
    painter.alpha *= color.a;

    // Layer by layer, so that no letter's outline lies over its neighbour.
    const auto paintBehind = [&](Color layer, Vec2 shift) {
        ForEachGlyph(area, [&](const TextBlock::Glyph& glyph, Vec2 pen, float scale) {
            // The outline grows more slowly than the letter: a glyph 4 times the font size gets
            // one twice as thick.
            const float grow = outline * scale * std::sqrt(glyph.size / fontSize);
            if (IsInk(glyph)) painter.DrawLetter(glyph.character, pen + shift * scale, glyph.size * scale, layer, grow);
        });
    };
    // The shadow is thickened by the outline as well, so it matches the outlined shape.
    if (shadowColor.a > 0) paintBehind(shadowColor, shadowOffset);
    if (outline > 0) paintBehind(outlineColor, {0, 0});

    ForEachGlyph(area, [&](const TextBlock::Glyph& glyph, Vec2 pen, float scale) {
        const float size = glyph.size * scale;
        if (glyph.sprite) {
            // Centred in the glyph's advance and above the baseline, so that the sprite sits in
            // line with the letters.
            const Vec2 center = pen + Vec2(glyph.advance * scale / 2, kSpriteCenterEms * size);
            const Rect cell = Rect{center, center}.Grown(TextBlock::kSpriteEms * size / 2);
            painter.DrawSprite(glyph.sprite, painter.FitSprite(glyph.sprite, cell));
        } else if (IsInk(glyph)) {
            painter.DrawLetter(glyph.character, pen, size, glyph.color.value_or(color.WithAlpha(1)));
        }
    });
}

}  // namespace engine
