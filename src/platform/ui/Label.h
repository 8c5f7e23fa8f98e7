#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/text/Terms.h"
#include "platform/ui/Graphic.h"

namespace engine {

class TextBlock;

// Text that never clips: what does not fit its rectangle wraps (if allowed) and then shrinks. It understands nested
// <size=40>, <size=70%>, <color=#RRGGBB>, <color=red> and inline <sprite=key>; emoji come from the colour font.
// Setting the text only stores it: it is measured when layout needs its size, and shaped when it is drawn.
class Label : public Graphic {
public:
    explicit Label(std::string text = {}, float fontSize = 40);
    ~Label() override;

    float fontSize;
    Align alignX = Align::Center;
    Align alignY = Align::Center;
    bool wrap = false;
    float lineSpacing = 1;
    float outline = 0;  // in units; up to a fifth of the font size
    Color outlineColor{0, 0, 0, 1};
    Color shadowColor{0, 0, 0, 0};
    Vec2 shadowOffset{0, -4};

    // Shows this text, and stops following a term.
    void SetText(std::string_view newText);
    // Shows a term in whichever language is current, with its {[NAME]} parameters filled from SetParam.
    void SetTerm(std::string_view newTerm);
    void SetParam(std::string_view name, std::string_view value);
    void SetParam(std::string_view name, std::integral auto value) { SetParam(name, std::to_string(value)); }

    const std::string& TermKey() const { return term; }
    const std::string& Text() const;
    // The text without its tags.
    std::string PlainText() const;
    // 1, or less when the text had to shrink to fit.
    float FitScale() const;

    void Paint(UiPainter& painter, const Rect& area) const override;
    float ContentWidth() const override;
    float ContentHeight(float width) const override;

private:
    TextBlock& Block() const;
    Vec2 Margin() const;
    template <class Visit>
    void ForEachGlyph(const Rect& area, const Visit& visit) const;

    std::string term;
    TermParams params;
    mutable std::string text;
    mutable const Language* translatedInto = nullptr;
    mutable bool textChanged = true;
    mutable std::unique_ptr<TextBlock> block;
};

}  // namespace engine
