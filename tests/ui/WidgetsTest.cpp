/*
 * Exercises small interface components on a canvas that holds a list of three pages of 200 x 100.
 * A test adds its component to the list or to a new rectangle, switches objects off and on, clicks
 * or refreshes, and then compares which pages are shown, whether a button reacts, or how large a
 * rectangle became. Components that collect their children on enable are set up before the list is
 * switched on again.
 */
#include <gmock/gmock.h>

#include "platform/scene/Stage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"
#include "ui/widgets/ButtonExtention.h"
#include "ui/widgets/LayoutSizeSyncer.h"
#include "ui/widgets/UI_ChildCycling.h"
#include "ui/widgets/UI_SizeFollowTarget.h"
#include "ui/widgets/UI_TurnOnDelayOrder.h"

namespace velmora {
namespace {

using namespace engine;

class Widgets : public testing::Test {
protected:
    Widgets() {
        canvas.Add<Canvas>();
        for (int i = 0; i < 3; ++i) AddRect(list, "page", {200, 100});
    }
    void TearDown() override { Stage::Shutdown(); }

    static void Wait(float seconds) {
        for (int i = 0; i < seconds * 100; ++i) Stage::RunFrame(0.01f);
    }
    // One mark for each child: "x" is shown.
    std::string Shown() const {
        std::string marks;
        for (const auto& child : list.Children()) marks += child->IsActiveSelf() ? 'x' : '.';
        return marks;
    }

    // The order of these two matters: list is created inside canvas, and the constructor body
    // fills both afterwards.
    Object& canvas = AddRect(Stage::Root(), "canvas").GetObject();
    Object& list = AddRect(canvas, "list").GetObject();
};

TEST_F(Widgets, AStagedRevealKeepsItsRealPaceAtAnyTimeScale) {
    auto& reveal = list.Add<UI_TurnOnDelayOrder>();
    reveal.collectMode = UI_TurnOnDelayOrder::CollectMode::CollectOnEnable;
    reveal.DoOnEnable = true;
    reveal.delayPerObject = 0.2f;
    // The delay of 0.2 s must hold in real time, even at scale 0 where game time stands still.
    // After 0.3 s the second page is out and the third is not.
    for (float scale : {1.0f, 0.5f, 0.0f}) {
        Time::SetScale(scale);
        list.SetActive(false);
        list.SetActive(true);
        EXPECT_EQ(Shown(), "x..");
        Wait(0.3f);
        EXPECT_EQ(Shown(), "xx.") << scale;
        // Brings the round to 0.5 s, past the third page at 0.4 s, so no reveal is left pending
        // when the next scale begins.
        Wait(0.2f);
    }
    reveal.HideUpEverythingWithDelay();
    Wait(0.5f);
    EXPECT_EQ(Shown(), ".xx");
}

TEST_F(Widgets, PagesWrapRoundAndIgnoreAnIndexOutOfRange) {
    // Switched off while the component is added, so that collectOnEnabled is already set when the
    // list is enabled and the pages are collected.
    list.SetActive(false);
    auto& pages = list.Add<UI_ChildCycling>();
    pages.collectOnEnabled = true;
    list.SetActive(true);

    pages.Show(2);
    // With three pages 7 is out of range, and page 2 has to stay.
    pages.Show(7);
    EXPECT_EQ(Shown(), "..x");
    pages.Show(2);
    pages.ShowNext();
    EXPECT_EQ(Shown(), "x..");
    pages.ResetThis();
    EXPECT_EQ(Shown(), "...");
}

TEST_F(Widgets, AButtonRestsAfterAClickUnlessItIsSwitchedOff) {
    auto& button = list.Add<Button>();
    list.Add<ButtonExtention>();
    Wait(0.1f);

    button.Click();
    // The rest lasts about a second: still on at 0.9 s, over at 1.1 s.
    Wait(0.9f);
    EXPECT_FALSE(button.interactable);
    Wait(0.2f);
    EXPECT_TRUE(button.interactable);
    button.Click();
    // Without this the button could come back disabled, as the rest would be cut off halfway.
    list.SetActive(false);
    EXPECT_TRUE(button.interactable);
}

TEST_F(Widgets, RectanglesTakeTheirSizeFromAColumnOrFromAnother) {
    UiRect& frame = AddRect(canvas, "frame", {300, 10}).Anchor(anchor::kTopLeft, {40, -60});
    auto& syncer = frame.GetObject().Add<LayoutSizeSyncer>();
    syncer.layout = list.Add<Stack>(Stack::Direction::Column, 20.0f, Edges(5));
    // The hidden page takes neither height nor a gap: 100 + 100 for the pages, 20 between them and
    // 5 + 5 at the edges make 230. The frame keeps its own width of 300.
    list.Child(1).SetActive(false);
    syncer.Refresh();
    EXPECT_EQ(frame.size, Vec2(300, 230));

    UiRect& inset = AddRect(canvas, "inset");
    auto& follower = inset.GetObject().Add<UI_SizeFollowTarget>();
    follower.target = frame;
    follower.paddingLeft = 30;
    follower.UpdateRT();
    LayoutNow(canvas);
    // The left padding comes off the width, 300 - 30 = 270, while the far corner still meets that
    // of the target.
    EXPECT_NEAR(inset.Size().x, 270, 0.01);
    EXPECT_NEAR(glm::distance(inset.ScreenRect().max, frame.ScreenRect().max), 0, 0.01);
}

}  // namespace
}  // namespace velmora
