/*
 * Checks text from markup to glyphs: which tags are recognised, how characters and emoji are told
 * apart, how a block shrinks into a box, and when a label follows the language. The rich text and
 * block tests need no stage; only the label test uses the fixture.
 */
#include "UiFixture.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBlock.h"

namespace engine {
namespace {

using UiText = UiFixture;

TEST(RichText, TagsNestAndMayBeLeftOpen) {
    std::vector<TextRun> runs;
    ParseRichText("a<size=50%>b<color=#F00><size=30>c</size>d</color></size></size>e<color=#00FF0080>f", 40, runs);

    std::vector<float> sizes;
    for (const TextRun& run : runs) sizes.push_back(run.size);
    // The base size is 40, so 50% gives 20. Each closing tag returns to the size before it, and
    // the surplus one after d changes nothing.
    ASSERT_THAT(sizes, testing::ElementsAre(40, 20, 30, 20, 40, 40));
    EXPECT_EQ(runs[3].color, Rgb(0xFF0000));
    EXPECT_EQ(runs[4].color, std::nullopt);
    EXPECT_EQ(runs[5].color, Rgb(0x00FF00, 128.0f / 255));
}

TEST(RichText, WhatIsNoTagStaysText) {
    const std::pair<const char*, const char*> cases[] = {
        {"<b>1</b> < 2 <sprite=coin>> 0", "1 < 2 > 0"},
        {"<size=big>x", "<size=big>x"},
        {"<color=#12>x<", "<color=#12>x<"},
        {"<<color=red>x<>", "<x<>"},
    };
    for (const auto& [text, plain] : cases) EXPECT_EQ(WithoutTags(text), plain);
}

TEST(TextBlock, KnowsSpanishLettersWholeEmojiAndBrokenBytes) {
    TextBlock block;
    // The last two bytes begin a three-byte UTF-8 character that never ends; together they become
    // one question mark. Emoji made of several code points must come out as one sprite each.
    block.Set("¡ñÁ¿×🎡❤️👨‍🔧\xE2\x82", {.fontSize = 40});

    std::u32string letters;
    std::vector<std::string> sprites;
    for (const auto& glyph : block.GlyphsOf(block.Lines().front())) {
        glyph.sprite ? sprites.push_back(glyph.sprite.Key()) : letters.push_back(glyph.character);
    }
    EXPECT_EQ(letters, U"¡ñÁ¿×?");
    EXPECT_THAT(sprites, testing::ElementsAre("emoji:🎡", "emoji:❤️", "emoji:👨‍🔧"));
}

TEST(TextBlock, ShrinksUntilItFitsAndNoFurther) {
    for (const bool wrap : {false, true}) {
        for (const Vec2 box : {Vec2(300, 60), Vec2(60, 900), Vec2(900, 20), Vec2(250, 130)}) {
            TextBlock block;
            block.Set("Extraordinarily long words in a small box", {.fontSize = 60, .wrap = wrap});
            const float scale = block.FitInto(box);
            // The extent is measured before scaling. The fuller side decides: it must take more
            // than nine tenths of the box, and may exceed it only by a rounding margin.
            const Vec2 filled = block.Extent() * scale / box;
            EXPECT_THAT(std::max(filled.x, filled.y), testing::AllOf(testing::Gt(0.9f), testing::Lt(1.01f)))
                << box.x << " by " << box.y << (wrap ? ", wrapped" : "");
        }
    }
}

TEST_F(UiText, ALabelFollowsTheLanguageUntilItIsGivenAText) {
    Terms::Load();
    auto& label = Add<Label>(canvas, {0, 0});
    label.SetTerm("txt_loading_progress");
    label.SetParam("LOADING_PROGRESS", 3);
    const std::string english = label.Text();
    EXPECT_THAT(english, testing::HasSubstr("3"));

    // The label must change without being touched, and still accept parameters afterwards.
    Terms::SetLanguage("Spanish");
    EXPECT_NE(label.Text(), english);
    label.SetParam("LOADING_PROGRESS", 4);
    EXPECT_THAT(label.Text(), testing::HasSubstr("4"));

    // A plain text ends the tie to the term, so the switch back to English leaves it alone.
    label.SetText("12");
    Terms::SetLanguage("English");
    EXPECT_EQ(label.Text(), "12");
    Preferences::Close();
}

TEST(Sprite, KnowsWhetherItsKeyLeadsToAPicture) {
    EXPECT_TRUE(Sprite("coin").Exists());
    EXPECT_TRUE(Sprite("emoji:🎡").Exists());
    EXPECT_FALSE(Sprite("no such art").Exists());
    EXPECT_FALSE(Sprite("emoji:x").Exists());
    // Bytes that are no picture, such as an error page sent in place of one, yield an empty
    // sprite.
    EXPECT_FALSE(RegisterSpriteFromBytes("avatar", "<html>Not found</html>"));
}

}  // namespace
}  // namespace engine
