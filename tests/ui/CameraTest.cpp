/*
 * Sends drags, pinches, twists, wheel notches and keys to a running park and checks where the
 * camera ends up, by its pivot on the ground, its yaw and its field of view. The fixture loads a
 * full park and clears the panels; a test then sends input through the player, which also steps
 * the game, and reads the camera afterwards. Further cases cover the limits on movement, the
 * windows and tutorial lock that hold the camera still, and its own glides to a structure.
 */
#include "platform/render/Camera.h"

#include "devtools/cheats/DebugPanel.h"
#include "platform/input/Input.h"
#include "platform/render/Particles.h"
#include "progression/skins/SkinsPanel.h"
#include "progression/tutorial/TutorialManager.h"
#include "support/ParkStages.h"
#include "support/Player.h"
#include "ui/camera/CameraFocus.h"
#include "ui/camera/Camera_PitchZoom_DragRotate.h"
#include "ui/camera/CenterPointFocus.h"
#include "ui/panels/UI_Panel.h"
#include "ui/text/LanguagePanel.h"
#include "world/structures/Structures.h"
#include "world/taps/Tap.h"

namespace velmora {
namespace {

using engine::Input;
using engine::Key;
using engine::Vec2;
using engine::Vec3;

class ParkCamera : public testing::Test {
protected:
    ParkCamera() {
        // An open panel would hold the camera still, as the window test below shows, so the panels
        // go before any input is sent.
        UI_Panel::HideAll();
        player.Step(0.5s);
    }

    Vec3 Pivot() const { return controls.cameraMovingPivot->Position(); }
    float Yaw() const { return engine::DeltaAngle(0, engine::EulerAngles(camera.GetObject().Rotation()).y); }

    void TurnWheel(float notches, int frames) {
        for (int i = 0; i < frames; ++i) {
            Input::PostWheel(notches);
            player.StepFrames();
        }
    }
    void HoldKey(Key key, Player::Duration time) {
        Input::PostKey(key, true);
        player.Step(time);
        // The release gets a frame of its own, so that the key no longer counts as held when the
        // caller goes on.
        Input::PostKey(key, false);
        player.StepFrames();
    }

    // The order of these members matters: the controls are found in the player's park, and the
    // camera is taken from the controls.
    Player player = Player::From("full-park");
    Camera_PitchZoom_DragRotate& controls = player.Find<Camera_PitchZoom_DragRotate>();
    engine::Camera& camera = *controls.m_Camera;
};

TEST_F(ParkCamera, TheGroundFollowsADragUpToTheEdgeOfTheCircle) {
    const Vec3 ground = Pivot();
    player.Drag({270, 480}, {370, 480});
    EXPECT_NEAR(camera.WorldToScreen(ground).x, 370, 10);

    // Twelve drags in one direction are enough to meet the limit. The two bounds below then hold
    // the pivot to the last 5 units inside the circle; the upper one alone would pass had it
    // hardly moved.
    for (int i = 0; i < 12; ++i) player.Drag({330, 330}, {210, 630});
    EXPECT_NEAR(Pivot().y, ground.y, 0.01);
    const float fromCentre = glm::distance(Pivot(), controls.globalBoundary->Position());
    EXPECT_LT(fromCentre, controls.globalDistanceMax);
    EXPECT_GT(fromCentre, controls.globalDistanceMax - 5);
}

TEST_F(ParkCamera, FromOutsideTheCircleADragLeadsBackInButNoFurtherOut) {
    // Set directly, 20 units beyond the edge. The first drag pulls further out and must change
    // nothing; the second must end less than 15 beyond the edge, so more than 5 units nearer.
    const Vec3 outside =
        controls.globalBoundary->Position() + camera.GetObject().Right() * (controls.globalDistanceMax + 20);
    controls.cameraMovingPivot->SetPosition(outside);
    player.Drag({370, 480}, {170, 480});
    EXPECT_LT(glm::distance(Pivot(), outside), 0.01f);

    player.Drag({170, 480}, {370, 480});
    EXPECT_LT(glm::distance(Pivot(), controls.globalBoundary->Position()), controls.globalDistanceMax + 15);
}

TEST_F(ParkCamera, PinchAndWheelZoomWithinTheRange) {
    player.Drive().Pinch(1.5f);
    EXPECT_THAT(camera.fieldOfView, testing::AllOf(testing::Gt(10), testing::Lt(29)));
    // Eight doublings ask for far more than the range of 10 to 30 holds, so the value stops at its
    // limit and can be compared exactly.
    for (int i = 0; i < 8; ++i) player.Drive().Pinch(2);
    EXPECT_EQ(camera.fieldOfView, 10);
    TurnWheel(-1, 30);
    EXPECT_EQ(camera.fieldOfView, 30);
    player.Drive().Pinch(0.5f);
    EXPECT_EQ(camera.fieldOfView, 30);
    TurnWheel(1, 30);
    EXPECT_EQ(camera.fieldOfView, 10);
}

TEST_F(ParkCamera, TwistAndArrowKeysTurnItOnTheSpot) {
    const Vec3 pivot = Pivot();
    player.Drive().Twist(40);
    EXPECT_NEAR(Yaw(), 40, 2);

    HoldKey(Key::RightArrow, 1s);
    const float turned = Yaw();
    EXPECT_LT(turned, 10);
    player.Step(5s);
    EXPECT_EQ(Yaw(), turned) << "left alone, it stands still";
    HoldKey(Key::LeftArrow, 1s);
    EXPECT_NEAR(Yaw(), 40, 2);
    EXPECT_EQ(Pivot(), pivot);
}

// The camera goes by the frame time alone, so a doubled clock is what it sees at 30 frames a second.
TEST_F(ParkCamera, GesturesReachAsFarAtHalfTheFrameRate) {
    engine::Time::SetScale(2);
    player.Step(0.5s);
    const Vec3 ground = Pivot();
    // The same finger travel and targets as at the normal clock: movement multiplied by the frame
    // time would overshoot them.
    player.Drag({270, 480}, {370, 480});
    EXPECT_NEAR(camera.WorldToScreen(ground).x, 370, 10);
    player.Drive().Twist(40);
    EXPECT_NEAR(Yaw(), 40, 2);
}

TEST_F(ParkCamera, IdleTurningWaitsThreeSecondsAfterATouch) {
    DebugPanel::onCameraAutoRotationSpeedChange(10);
    DebugPanel::onAutoRotateValueChanged(true);
    player.Step(1s);
    EXPECT_NEAR(Yaw(), 10, 0.5);

    player.Drag({270, 480}, {300, 480});
    // Read after the drag, since the camera was still turning until the finger came down. The wait
    // then runs out within the last second stepped, leaving time for over 5 degrees at 10 a
    // second.
    const float touchedAt = Yaw();
    player.Step(2.5s);
    EXPECT_EQ(Yaw(), touchedAt);
    player.Step(1s);
    EXPECT_GT(Yaw(), touchedAt + 5);
}

TEST_F(ParkCamera, HoldsStillUnderAWindowAndWhileTheTutorialHasIt) {
    const auto tryEverything = [&] {
        // One matrix covers position, rotation and zoom together. An unchanged one shows that none
        // of the five inputs got through; a changed one shows that at least one did.
        const engine::Mat4 before = camera.ViewProjection();
        player.Drag({270, 480}, {370, 480});
        player.Drive().Pinch(1.5f);
        player.Drive().Twist(40);
        TurnWheel(1, 3);
        HoldKey(Key::LeftArrow, 0.3s);
        return camera.ViewProjection() != before;
    };
    UI_Panel& window = *player.Find<LanguagePanel>().uiPanel;
    window.Show();
    EXPECT_FALSE(tryEverything());
    window.Hide();

    TutorialManager::inTutorial = TutorialManager::lockCamera = true;
    EXPECT_FALSE(tryEverything());
    // inTutorial stays true here, so it is the lock and not the tutorial itself that must stop the
    // input.
    TutorialManager::lockCamera = false;
    EXPECT_TRUE(tryEverything());
}

TEST_F(ParkCamera, ADragIsNeverATap) {
    int taps = 0;
    for (auto* event : {&Tap::onEmojiTap, &Tap::onFloatingChestBoxTap, &Tap::onPurchaseTap, &Tap::onStaffTap,
                        &Tap::onManagerTap, &Tap::onBoostTap, &Tap::onNothingTap})
        event->Add(&controls, [&] { ++taps; });
    const auto& burst = player.Find<engine::Particles>("TouchEffect");

    player.Drag({270, 480}, {370, 480});
    player.Drag({270, 480}, {170, 480}, 0s);
    player.Drive().Pinch(1.5f);
    player.Drive().Twist(30);

    // One finger rests while the other drags, and lifts last.
    using enum engine::TouchPhase;
    // Finger 0 comes down and lifts at the same spot, which by itself would pass for a tap; the
    // other finger's 80 pixels of travel must rule it out.
    const std::tuple<int, engine::TouchPhase, Vec2> fingers[] = {{0, Began, {250, 480}},
                                                                 {1, Began, {300, 480}},
                                                                 {1, Moved, {380, 480}},
                                                                 {1, Ended, {380, 480}},
                                                                 {0, Ended, {250, 480}}};
    for (const auto& [id, phase, position] : fingers) {
        Input::PostTouch(id, phase, position);
        player.StepFrames(2);
    }
    EXPECT_EQ(taps, 0);

    player.Step(1s);
    // A plain touch has to raise the count to exactly one, which proves that the listeners were
    // connected while the drags left it at zero.
    player.Touch({270, 480});
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(burst.IsPlaying());
}

TEST_F(ParkCamera, GlidesToThePickedStructureAndIsThePlayersAgainAfterwards) {
    CenterPointFocus& point = *player.Find<Structures>("ST02").centerPointFocus;
    int focusEnds = 0;
    CameraFocus::onFocusEndForSkins.Add(&controls, [&] { ++focusEnds; });
    player.Drag({270, 480}, {370, 400});
    TurnWheel(1, 30);

    SkinsPanel::onFocus(&point.GetObject());
    player.Step(0.1s);
    EXPECT_TRUE(CameraFocus::isFocusing);
    player.Step(1.1s);
    EXPECT_FALSE(CameraFocus::isFocusing);
    EXPECT_LT(glm::distance(Pivot(), point.GetObject().Position()), 0.05f);
    EXPECT_EQ(camera.fieldOfView, point.maxZoom);

    SkinsPanel::onFocus(nullptr);
    EXPECT_EQ(focusEnds, 1) << "the picker waits for this to bring its selectors back";
    player.Drag({270, 480}, {370, 480});
    player.Step(1s);
    EXPECT_GT(glm::distance(Pivot(), point.GetObject().Position()), 1);
}

TEST(ParkCameraBounds, BuildingOnANewIslandBringsTheCameraThereAndWidensItsCircle) {
    Player player = kHarbour.Start();
    const auto& controls = player.Find<Camera_PitchZoom_DragRotate>();
    // Copied as a number, because controls is a reference and would show the widened radius after
    // the purchase.
    const float harbourRadius = controls.globalDistanceMax;
    auto& coaster = player.Find<Structures>("ST03");

    coaster.SuccessPurchase();
    player.Step(1s);

    const Vec3 focus = coaster.centerPointFocus->GetObject().Position();
    EXPECT_LT(glm::distance(Vec2(controls.m_Camera->WorldToScreen(focus)), Vec2(270, 480)), 1);
    EXPECT_GT(controls.globalDistanceMax, harbourRadius);
    EXPECT_LT(glm::distance(focus, controls.globalBoundary->Position()), controls.globalDistanceMax);
}

}  // namespace
}  // namespace velmora
