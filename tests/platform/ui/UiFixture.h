/*
 * Gives interface tests an empty canvas, simulated touches and a stage that moves only when told
 * to. Widgets come from Add, and Frames then runs input and layout at a fixed step of a sixtieth
 * of a second. The stage, the input and the screen are global, so the destructor resets them for
 * the next test.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/host/Screen.h"
#include "platform/input/Input.h"
#include "platform/scene/Log.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Ui.h"

namespace engine {

MATCHER_P4(Covers, left, bottom, right, top, "") {
    *result_listener << "which is " << arg.min.x << ", " << arg.min.y << ", " << arg.max.x << ", " << arg.max.y;
    // The four edges are compared as one vector, so their combined error must stay below 0.1.
    return glm::distance(Vec4(arg.min, arg.max), Vec4(left, bottom, right, top)) < 0.1f;
}

// An empty canvas on a screen where a unit is a pixel, and fingers to touch it with.
class UiFixture : public testing::Test {
protected:
    UiFixture() { Screen::SetSize({1080, 1920}); }
    ~UiFixture() override {
        Stage::Shutdown();
        Input::Reset();
        Screen::Reset();
        // An error logged during a test fails it, even if its own checks pass.
        EXPECT_EQ(Log::ErrorCount(), errorsBefore);
    }

    static Object& AddCanvas(int sortingOrder) {
        return Stage::Root().AddChild("canvas").Add<Canvas>(sortingOrder).GetObject();
    }

    template <class T, class... Args>
    static T& Add(Object& parent, Vec2 size, Args... args) {
        return AddRect(parent, "widget", size).GetObject().Add<T>(args...);
    }

    static UiRect& RectOf(const Component& widget) { return *UiRect::Of(widget.GetObject()); }
    static Vec2 CenterOf(const Component& widget) { return RectOf(widget).ScreenRect().Center(); }

    static void Frames(int count = 1) {
        const auto input = [] {
            Input::BeginFrame();
            ProcessUiInput();
        };
        for (int i = 0; i < count; ++i) Stage::RunFrame(1.0f / 60, {.input = input, .layout = LayoutUi});
    }

    // Each phase gets a frame of its own, so a press and its release are never handled together.
    static void Finger(TouchPhase phase, Vec2 at, int id = 0) {
        Input::PostTouch(id, phase, at);
        Frames();
    }

    static void Tap(Vec2 at) {
        Finger(TouchPhase::Began, at);
        Finger(TouchPhase::Ended, at);
    }

    // Ten equal moves, one a frame. Without frames at rest the finger lifts while still moving,
    // which lets a list coast.
    static void Drag(Vec2 from, Vec2 by, int framesAtRest = 0) {
        Finger(TouchPhase::Began, from);
        for (float step = 1; step <= 10; ++step) Finger(TouchPhase::Moved, from + by * step / 10.0f);
        Frames(framesAtRest);
        Finger(TouchPhase::Ended, from + by);
    }

    static constexpr Vec2 kMiddle{540, 960};

    // Declared before the canvas, so that errors from creating it count too.
    const int errorsBefore = Log::ErrorCount();
    Object& canvas = AddCanvas(0);
};

}  // namespace engine
