/*
 * Plays touches, wheel turns and typing into widgets and checks what they report. Handlers append
 * words to story; Told hands the words over and empties it, so each check sees only what happened
 * since the last one. AfterTap joins the usual steps: a frame to lay out new widgets, a tap, then
 * Told. The order of the words matters, since it is the order in which callbacks ran. Widgets are
 * centred unless moved, which is why most taps go to the middle.
 */
#include "UiFixture.h"
#include "platform/render/Camera.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum TouchPhase;

class UiInput : public UiFixture {
protected:
    Button& AddButton(Object& parent, std::string name, Vec2 size = {200, 100}) {
        auto& button = Add<Button>(parent, size);
        // The name is copied into the handler, because the parameter is gone by the time of a
        // click.
        button.onClick.Add([this, name] { story.push_back(name); });
        return button;
    }

    // Twenty buttons, "0" to "19", of which five show.
    ScrollList& AddList() {
        auto& list = Add<ScrollList>(canvas, {400, 500});
        list.content = RectOf(Add<Stack>(list.GetObject(), {0, 0}));
        for (int i = 0; i < 20; ++i) AddButton(list.content->GetObject(), std::to_string(i));
        Frames();
        return list;
    }

    // Leaves story empty. Words from before a tap that nobody collected would come back with that
    // tap's own.
    std::vector<std::string> Told() { return std::exchange(story, {}); }
    std::vector<std::string> AfterTap(Vec2 at = kMiddle) {
        Frames();
        Tap(at);
        return Told();
    }

    std::vector<std::string> story;
};

TEST_F(UiInput, ACoveredButtonIsNotTappedUntilItsCoverLetsTouchesThrough) {
    Button& button = AddButton(canvas, "button");
    // A picture inside the button does not stop the touch from reaching the button.
    Add<Image>(button.GetObject(), {50, 50});
    Object& above = AddCanvas(1);
    auto& group = above.AddChild("folder").Add<Group>();
    auto& cover = Add<Image>(group.GetObject(), {500, 500});

    EXPECT_THAT(AfterTap(), IsEmpty());
    // Covered is not hidden: the rectangle is still visible, but no point of it can be touched.
    EXPECT_TRUE(VisibleRect(button.GetObject()));
    EXPECT_FALSE(TouchablePoint(button.GetObject()));

    // Each switch is opened alone and closed again, which proves that any one of the three is
    // enough.
    for (bool* stopsTouches : {&cover.blocksInput, &group.blocksInput, &above.Get<Canvas>()->receivesInput}) {
        *stopsTouches = false;
        EXPECT_THAT(AfterTap(), ElementsAre("button"));
        *stopsTouches = true;
    }

    // Order 2 lifts the button above the cover's canvas, which has order 1.
    auto& lifted = button.GetObject().Add<Canvas>(2);
    lifted.overrideSorting = true;
    EXPECT_THAT(AfterTap(), ElementsAre("button"));
    lifted.SetEnabled(false);
    EXPECT_FALSE(VisibleRect(button.GetObject()));
}

TEST_F(UiInput, AButtonThatCannotBeUsedStillStopsTheTouch) {
    AddButton(canvas, "behind");
    Button& front = AddButton(canvas, "front");

    front.interactable = false;
    EXPECT_THAT(AfterTap(), IsEmpty());

    front.interactable = true;
    // The group switches off both buttons, yet the front one still keeps the touch from the one
    // behind.
    canvas.Add<Group>().interactable = false;
    EXPECT_THAT(AfterTap(), IsEmpty());
}

TEST_F(UiInput, EveryPressIsReleasedButOnlyOneThatEndsOnTheButtonClicks) {
    Button& button = AddButton(canvas, "click");
    button.onPress.Add([this] { story.push_back("press"); });
    button.onExit.Add([this] { story.push_back("exit"); });
    button.onRelease.Add([this] { story.push_back("release"); });
    EXPECT_THAT(AfterTap(), ElementsAre("press", "release", "click"));

    // The button reaches 100 to each side and the finger moves 40 a frame, so it leaves on the
    // third move. The release still comes, without a click.
    Drag(kMiddle, {400, 0});
    EXPECT_THAT(Told(), ElementsAre("press", "exit", "release"));

    Finger(Began, kMiddle);
    // A second finger neither presses the button again nor releases it for the first one.
    Finger(Began, kMiddle, 1);
    Finger(Ended, kMiddle, 1);
    EXPECT_TRUE(button.IsPressed());
    Finger(Canceled, kMiddle);
    EXPECT_THAT(Told(), ElementsAre("press", "release"));

    Finger(Began, kMiddle);
    // A button destroyed while held reports nothing more, not even a release.
    button.GetObject().Destroy();
    Frames();
    Finger(Ended, kMiddle);
    EXPECT_THAT(Told(), ElementsAre("press"));
}

TEST_F(UiInput, AButtonThatSinksFromUnderTheFingerClicksButOneThatGetsCoveredDoesNot) {
    Button& button = AddButton(canvas, "click");
    button.onPress.Add([&] { button.GetObject().SetLocalScale(0.9f); });
    // The touch is 98 from the middle. At a scale of 0.9 the button reaches only 90, so the finger
    // ends beside it and still clicks.
    EXPECT_THAT(AfterTap(kMiddle + Vec2(98, 0)), ElementsAre("click"));

    button.onPress.Add([this] { Add<Image>(canvas, {500, 500}); });
    EXPECT_THAT(AfterTap(), IsEmpty());
}

TEST_F(UiInput, ADragThatStartsOnAButtonScrollsAndIsNoClick) {
    ScrollList& list = AddList();

    // Resting for 30 frames before lifting takes away the speed, so the list stays at 200 instead
    // of coasting on.
    Drag(kMiddle, {0, 200}, 30);
    Frames(30);

    EXPECT_NEAR(list.Scrolled(), 200, 1);
    EXPECT_THAT(Told(), IsEmpty());
    // The middle lies 250 below the list's top edge, plus 200 scrolled: 450, within the row from
    // 400 to 500.
    EXPECT_THAT(AfterTap(), ElementsAre("4"));
    EXPECT_THAT(AfterTap(kMiddle + Vec2(0, 300)), IsEmpty()) << "that row is clipped away";
}

TEST_F(UiInput, AListCoastsSpringsBackAndAnswersTheWheel) {
    ScrollList& list = AddList();
    // Pulling down at the start drags the list past its edge, to a negative position from which it
    // must return to exactly 0.
    Drag(kMiddle, {0, -200});
    EXPECT_LT(list.Scrolled(), 0);
    Frames(90);
    EXPECT_EQ(list.Scrolled(), 0);

    Drag(kMiddle, {0, 200});
    Frames(240);
    EXPECT_GT(list.Scrolled(), 500);

    // The pointer goes over the list first, so that the wheel has a list to act on.
    Input::PostPointer(kMiddle);
    Input::PostWheel(-50);
    Frames();
    EXPECT_EQ(list.NormalizedPosition(), 0);
}

TEST_F(UiInput, ScrollToCentresARowEvenWhileTheWindowIsScaledToNothing) {
    ScrollList& list = AddList();
    Object& row = list.content->GetObject().Child(12);
    EXPECT_FALSE(VisibleRect(row));

    // At scale 0 the rows have no size on screen, so ScrollTo cannot rely on screen positions. The
    // centre of row 12 is 1250 down, which needs a scroll of 1000.
    list.GetObject().SetLocalScale(0);
    list.ScrollTo(row);
    list.GetObject().SetLocalScale(1);

    EXPECT_THAT(AfterTap(), ElementsAre("12"));
}

TEST_F(UiInput, AWorldButtonLiesBetweenTheTouchSurfaceAndTheScreenUi) {
    Stage::Root().AddChild("camera", {0, 0, -50}).Add<Camera>();
    Object& sign = Stage::Root().AddChild("sign");
    sign.SetLocalScale(0.01f);
    // Order 9 is higher than that of the screen canvases, yet the hud button at order 0 must win
    // in the end.
    sign.Add<Canvas>(Canvas::Space::World).sortingOrder = 9;
    AddButton(sign, "sign");
    auto& surface = Add<PointerArea>(AddCanvas(-1), {0, 0});
    RectOf(surface).Fill();
    surface.onUp.Add([this] { story.push_back("up"); });
    surface.onDragBegin.Add([this] { story.push_back("drag"); });
    surface.onDragEnd.Add([this] { story.push_back("drag end"); });

    EXPECT_THAT(AfterTap(), ElementsAre("sign"));
    Drag({100, 100}, {300, 0});
    // The surface reports the lifted finger before the end of the drag.
    EXPECT_THAT(Told(), ElementsAre("drag", "up", "drag end"));
    AddButton(canvas, "hud");
    EXPECT_THAT(AfterTap(), ElementsAre("hud"));
}

TEST_F(UiInput, TogglesAndSlidersReportOnlyChanges) {
    auto& toggle = Add<Toggle>(canvas, {100, 100});
    toggle.onValueChanged.Add([this](bool on) { story.push_back(on ? "on" : "off"); });
    auto& slider = Add<Slider>(canvas, {1000, 100});
    RectOf(slider).Anchor(anchor::kBottomLeft);
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    slider.onValueChanged.Add([this](float value) { story.push_back(fmt::format("{}", value)); });

    // It is off already, so this adds no word.
    toggle.SetOn(false);
    EXPECT_THAT(AfterTap(), ElementsAre("on"));
    // Each step is 100 pixels wide: 810 gives 8, and 1070 is past the end and held at 10. The
    // finger also rises off the slider, which must not end the drag.
    Drag({810, 50}, {260, 200});
    EXPECT_THAT(Told(), ElementsAre("8", "9", "10"));
}

TEST_F(UiInput, ADropdownListsItsOptionsAboveEverythingAndScrolls) {
    auto& dropdown = Add<Dropdown>(canvas, {400, 100});
    dropdown.SetOptions(std::vector<std::string>(30, "option"));
    Object& cover = AddCanvas(500);
    // The button covers the lower 800 pixels, including the point tapped below. That tap only
    // closes the open list and must not reach the button.
    RectOf(AddButton(cover, "cover", {1080, 800})).Anchor(anchor::kBottom);

    AfterTap();
    EXPECT_THAT(AfterTap({20, 20}), IsEmpty());
    EXPECT_FALSE(dropdown.IsOpen());

    AfterTap();
    Object& last = *dropdown.GetObject().FindChild("option29");
    // The last of thirty options is out of view at first; without scrolling it has no touchable
    // point and value() would throw.
    RevealInLists(last);
    Tap(TouchablePoint(last).value());
    EXPECT_EQ(dropdown.Value(), 29);
    EXPECT_FALSE(dropdown.IsOpen());
}

TEST_F(UiInput, AFieldTakesWhatItAllowsUntilATouchElsewhere) {
    auto& field = Add<InputField>(canvas, {400, 100});
    field.content = InputField::Content::Decimal;
    field.onEndEdit.Add([this](const std::string& text) { story.push_back(text); });

    AfterTap();
    // The ñ, the second point and the second minus are refused, which leaves -1.257. Backspace
    // then takes the 7.
    Input::PostText("-1ñ.2.-57");
    Frames();
    Input::PostKey(Key::Backspace, true);

    EXPECT_THAT(AfterTap({10, 10}), ElementsAre("-1.25"));
    EXPECT_FALSE(Input::WantsTextEntry());
}

}  // namespace
}  // namespace engine
