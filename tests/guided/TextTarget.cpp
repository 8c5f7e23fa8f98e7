// Rich text as labels get it: split at its tags and laid out into boxes of a few shapes, wrapped and not.

#include "Guided.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextBlock.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace engine;
    if (size == 0) return 0;
    // The first byte picks the style; the rest is the text.
    const std::uint8_t style = data[0];
    const std::string_view text = velmora::guided::AsText(data + 1, size - 1);

    std::vector<TextRun> runs;
    ParseRichText(text, 40, runs);
    // Each run points into the text, but for a line break's.
    for (const TextRun& run : runs) {
        const bool isInside =
            run.text.data() >= text.data() && run.text.data() + run.text.size() <= text.data() + text.size();
        velmora::guided::Require(run.text.empty() || isInside || run.text == "\n", "a run points outside its text");
    }
    const std::string plain = WithoutTags(text);
    velmora::guided::Require(plain.size() <= text.size(), "the text grew without its tags");

    TextBlock block;
    block.Set(text, {.fontSize = static_cast<float>(8 + style % 64),
                     .tracking = (style & 64) ? 0.1f : 0,
                     .wrap = (style & 128) != 0});
    static_cast<void>(block.NaturalWidth());
    for (const Vec2 box : {Vec2{0, 0}, Vec2{1, 1}, Vec2{600, 0}, Vec2{300, 200}}) {
        const float scale = block.FitInto(box);
        velmora::guided::Require(scale >= 0 && scale <= 1, "a text scaled above 1 or below 0 to fit");
        for (const TextBlock::Line& line : block.Lines()) {
            velmora::guided::Require(line.first <= line.end, "a line ends before it begins");
            static_cast<void>(block.GlyphsOf(line));
        }
        static_cast<void>(block.HeightAt(box.x));
    }
    return 0;
}
