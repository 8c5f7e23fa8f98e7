/*
 * Checks where layout puts rectangles, with expected numbers that can be worked out by hand. Each
 * test builds a small tree, runs Frames or LayoutNow, and compares screen rectangles or sizes.
 * ScreenRect is in pixels from the lower left corner of the screen, while sizes and offsets are in
 * canvas units. On the default screen of 1080 by 1920 the two are equal.
 */
#include "UiFixture.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollList.h"

namespace engine {
namespace {

using UiLayout = UiFixture;
using enum Stack::Direction;

TEST_F(UiLayout, AnchorsFollowTheScreenWhichScalesByWidthUnlessItIsWide) {
    const UiRect& corner = AddRect(canvas, "corner", {200, 100}).Anchor(anchor::kTopRight, {-20, -40});
    const UiRect& sheet = AddRect(canvas.AddChild("folder"), "sheet").Fill({10, 20, 30, 40});

    // Half the width makes a unit half a pixel. The corner's right edge is 540 - 10 = 530 and its
    // top 1260 - 20 = 1240. The sheet's insets of 10, 20, 30 and 40 count as left, top, right and
    // bottom.
    Screen::SetSize({540, 1260});
    Frames();
    EXPECT_THAT(corner.ScreenRect(), Covers(430, 1190, 530, 1240));
    EXPECT_THAT(sheet.ScreenRect(), Covers(5, 20, 525, 1250));
    EXPECT_EQ(Vec2(corner.GetObject().Position()), Vec2(530, 1240));

    // Too short for its width: 1440 units high, two thirds of a pixel each.
    Screen::SetSize({1600, 960});
    Frames();
    EXPECT_THAT(corner.ScreenRect(), Covers(1453.33f, 866.67f, 1586.67f, 933.33f));
}

TEST_F(UiLayout, AnObjectMovedByItsScreenPositionStaysThere) {
    Screen::SetSize({540, 960});
    Frames();
    UiRect& coin = AddRect(canvas, "coin", {40, 40}).Anchor(anchor::kTop, {0, -100});
    for (const Vec3 target : {Vec3(100, 200, 0), Vec3(300, 50, 0)}) {
        coin.GetObject().SetPosition(target);
        // The second frame lays the coin out again and must not pull it back to its anchor.
        Frames(2);
        EXPECT_LT(glm::distance(coin.GetObject().Position(), target), 0.01f);
    }
}

TEST_F(UiLayout, AColumnFitsItsActiveChildrenAndANudgeMovesOnlyOne) {
    auto& column = Add<Stack>(canvas, {0, 0}, Column, 10.0f, Edges(20));
    column.alignX = Align::Stretch;
    const UiRect& wide = AddRect(column.GetObject(), "wide", {300, 100});
    AddRect(column.GetObject(), "hidden", {900, 900}).GetObject().SetActive(false);
    AddRect(column.GetObject(), "badge", {900, 900}).Anchor(anchor::kTopRight);
    UiRect& stretched = AddRect(column.GetObject(), "stretched", {0, 50});
    stretched.nudge = {7, 0};

    Frames(2);

    // The width is 300 plus twice 20; the height is 20 + 100 + 10 + 50 + 20 = 200. The hidden
    // child and the anchored badge, both 900 wide, add nothing.
    EXPECT_THAT(RectOf(column).ScreenRect(), Covers(370, 860, 710, 1060));
    EXPECT_THAT(wide.ScreenRect(), Covers(390, 940, 690, 1040));
    // The nudge shifts this child by 7 after it is placed; neither the column nor its neighbour
    // moves.
    EXPECT_THAT(stretched.ScreenRect(), Covers(397, 880, 697, 930));
}

TEST_F(UiLayout, FlexibleChildrenShareWhatIsLeftWithinTheirLimits) {
    Object& row = Add<Stack>(canvas, {1000, 100}, Row).GetObject();
    AddRect(row, "fixed", {100, 10});
    UiRect& one = AddRect(row, "one");
    UiRect& two = AddRect(row, "two");
    one.flex = 1;
    two.flex = 2;
    Frames();
    // The fixed child leaves 900, shared one to two.
    EXPECT_FLOAT_EQ(one.Size().x, 300);
    EXPECT_FLOAT_EQ(two.Size().x, 600);

    // The second child stops at 200, and what it cannot take goes to the first: 900 - 200 = 700.
    two.maxSize.x = 200;
    Frames();
    EXPECT_FLOAT_EQ(one.Size().x, 700);
}

TEST_F(UiLayout, WrappedTextBesideAnIconMakesItsCardTaller) {
    auto& card = Add<Stack>(canvas, {500, 0}, Row);
    const UiRect& icon = AddRect(card.GetObject(), "icon", {100, 20});
    auto& label = Add<Label>(card.GetObject(), {0, 0}, "Short");
    label.wrap = true;
    Frames();
    const float oneLine = RectOf(card).Size().y;

    label.SetText("A sentence that is far too long for one line of this card");
    Frames();

    EXPECT_FLOAT_EQ(icon.Size().x, 100);
    EXPECT_NEAR(RectOf(label).Size().x, 400, 0.01f);
    // The text wraps to three lines in the 400 units beside the icon, and the card grows instead
    // of the text shrinking.
    EXPECT_FLOAT_EQ(RectOf(card).Size().y, 3 * oneLine);
    EXPECT_EQ(label.FitScale(), 1);
}

TEST_F(UiLayout, AGridSharesItsWidthAndCentresAShortRow) {
    auto& grid = Add<Grid>(canvas, {420, 0}, 2, Vec2(20, 10));
    const UiRect& first = AddRect(grid.GetObject(), "first", {0, 50});
    AddRect(grid.GetObject(), "tall", {0, 90});
    const UiRect& last = AddRect(grid.GetObject(), "last", {0, 100});

    Frames();

    // Two columns share 420 - 20, so each is 200 wide. The first row is as high as its tallest
    // child, 90, and the shorter one is stretched to that.
    EXPECT_THAT(first.ScreenRect(), Covers(330, 970, 530, 1060));
    // Alone in its row, it is centred: 100 units to the right of the first column.
    EXPECT_THAT(last.ScreenRect(), Covers(440, 860, 640, 960));
}

TEST_F(UiLayout, AWindowGrowsWithItsListUpToItsLimitAndCanBeMeasuredWhileClosed) {
    auto& window = Add<Stack>(canvas, {600, 0});
    RectOf(window).maxSize.y = 500;
    window.GetObject().SetActive(false);
    AddRect(window.GetObject(), "title", {0, 100});
    auto& list = Add<ScrollList>(window.GetObject(), {0, 0});
    RectOf(list).flex = 1;
    list.content = RectOf(Add<Stack>(list.GetObject(), {0, 0}));
    UiRect& row = AddRect(list.content->GetObject(), "row", {0, 150});

    // Starting from the list must also size the window around it, even though that is inactive:
    // 100 + 150 = 250.
    LayoutNow(list.GetObject());
    EXPECT_FLOAT_EQ(RectOf(window).Size().y, 250);

    row.size.y = 1000;
    LayoutNow(list.GetObject());
    EXPECT_FLOAT_EQ(RectOf(window).Size().y, 500);
    // The window stops at 500 and the title takes 100, so 400 remain for a row of 1000.
    EXPECT_FLOAT_EQ(list.Range(), 600);
}

}  // namespace
}  // namespace engine
