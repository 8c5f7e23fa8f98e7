#include "platform/ui/Layout.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/UiFixture.h"
#include "ui/panels/UIExtensions.h"

namespace velmora {
namespace {

using namespace engine;

constexpr float kViewHeight = 500;
constexpr float kRowHeight = 100;

class ScrollToCentre : public UiFixture {
protected:
    ScrollList& AddList(int rows) {
        auto& list = Add<ScrollList>(canvas, {400, kViewHeight});
        list.content = RectOf(Add<Stack>(list.GetObject(), {0, 0}));
        for (int i = 0; i < rows; ++i) AddRect(list.content->GetObject(), std::to_string(i), {400, kRowHeight});
        Frames();
        return list;
    }

    // How far the row's middle lies below the view's, on the screen.
    static float BelowTheMiddle(const ScrollList& list, int row) {
        Frames();
        const Object& target = list.content->GetObject().Child(static_cast<size_t>(row));
        return RectOf(list).ScreenRect().Center().y - UiRect::Of(target)->ScreenRect().Center().y;
    }
};

TEST_F(ScrollToCentre, CentresARowAsFarAsTheEndsAllow) {
    struct Case {
        int rows, row;
        float position, offCentre;
    };
    // 20 rows scroll 1500 units: row 10 is centred 800 units down, while the first and last rows stop at an end.
    const Case cases[] = {
        {20, 10, 1 - 800.0f / 1500, 0},
        {20, 0, 1, -200},
        {20, 19, 0, 200},
        {20, 2, 1, 0},
        {3, 0, 1, -200},  // shorter than the view: nothing to scroll, and the position stays a number
    };
    for (const auto& [rows, row, position, offCentre] : cases) {
        SCOPED_TRACE(testing::Message() << rows << " rows, row " << row);
        ScrollList& list = AddList(rows);
        list.SetNormalizedPosition(0.5f);

        UIExtensions::ScrollToCeneter(list, *UiRect::Of(list.content->GetObject().Child(static_cast<size_t>(row))));

        EXPECT_NEAR(list.NormalizedPosition(), position, 1e-4f);
        EXPECT_NEAR(BelowTheMiddle(list, row), offCentre, 0.5f);
        list.GetObject().Destroy();
        Frames();
    }
}

TEST_F(ScrollToCentre, MeasuresTrueWhileTheWindowIsScaledToNothing) {
    ScrollList& list = AddList(20);
    list.GetObject().SetLocalScale(0);

    UIExtensions::ScrollToCeneter(list, *UiRect::Of(list.content->GetObject().Child(10)));
    list.GetObject().SetLocalScale(1);

    EXPECT_NEAR(BelowTheMiddle(list, 10), 0, 0.5f);
    EXPECT_EQ(UIExtensions::TransformBoundsTo(nullptr, list.GetObject()).Size(), Vec2(0));
}

}  // namespace
}  // namespace velmora
