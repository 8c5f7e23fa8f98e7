/*
 * Turns finger movement into pans, pinches and twists of the shared camera controls. The
 * dispatcher's OnTouch runs panning and zooming, and each of them reads the real touches to see
 * whether it applies. Twisting runs from LateUpdate instead, outside the dispatcher, so it has to
 * test for open windows and the tutorial itself. The first focus point to be announced sets the
 * pivot's starting place.
 */
#include "ui/camera/CameraTouch.h"

#include "platform/render/Camera.h"
#include "progression/skins/SkinsPanel.h"
#include "progression/tutorial/TutorialManager.h"
#include "ui/camera/CameraFocus.h"
#include "ui/camera/Camera_PitchZoom_DragRotate.h"
#include "ui/camera/CenterPointFocus.h"

namespace velmora {

using namespace engine;

namespace {

constexpr float kTouchPanShare = 0.1f;
constexpr float kZoomedInPanShare = 0.6f;
constexpr float kPanCatchUp = 3;
constexpr float kTwistGain = kPi / 2;
constexpr float kFrameTimeSmoothing = 0.2f;

// The line from the first finger to the second, now and a frame ago.
struct FingerLine {
    // Both touches must exist, so build this only after checking for two of them.
    Vec2 now = Input::Touches()[1].position - Input::Touches()[0].position;
    Vec2 before = now - (Input::Touches()[1].delta - Input::Touches()[0].delta);
};

float Heading(Vec2 line) {
    return glm::degrees(std::atan2(line.y, line.x));
}

}  // namespace

void CameraTouch::Awake() {
    controls = GetObject().Get<Camera_PitchZoom_DragRotate>();
    CenterPointFocus::setCenterPointPosition.Add(this, &CameraTouch::TakeInitialPlacement);
}

void CameraTouch::LateUpdate() {
    // After steady frames of 16.7 ms, a single frame of 100 ms lifts this to only about 33 ms.
    smoothedFrameTime = Lerp(smoothedFrameTime, Time::Delta(), kFrameTimeSmoothing);
    Twisting();
}

bool CameraTouch::IsNotPressAny() {
    constexpr Key kKeys[] = {Key::RightMouse, Key::LeftArrow, Key::RightArrow};
    return Input::TouchCount() == 0 && std::ranges::none_of(kKeys, Input::IsHeld);
}

void CameraTouch::TakeInitialPlacement(CenterPointFocus& point) {
    // Later points are ignored, or each would pull the camera away from where the player has moved
    // it.
    if (std::exchange(isInitial, true)) return;
    controls->cameraMovingPivot->SetPosition(point.GetObject().Position());
    controls->cameraMovingPivot->SetRotation(controls->m_Camera->GetObject().Rotation());
}

void CameraTouch::OnTouch(int touchCount) {
    if (touchCount <= 0) {
        onTouch(false);
        return;
    }
    Moving();
    Zooming();
}

void CameraTouch::Moving() {
    if (CameraFocus::isFocusing || Input::TouchCount() != 1) return;
    const Touch& finger = Input::Touches().front();
    if (finger.phase != TouchPhase::Moved) return;

    // With a range of 10 to 30, a field of view of 20 is halfway and pans at 0.8 of full speed;
    // fully zoomed in it is 0.6.
    const float zoomedOut = InverseLerp(minZoom, maxZoom, controls->m_Camera->fieldOfView);
    const float step =
        movingCameraPower * kTouchPanShare * Lerp(kZoomedInPanShare, 1.0f, zoomedOut) * smoothedFrameTime;
    // The pivot looks down at 45 degrees, where its up and its forward add up to a level move.
    Object& pivot = controls->PivotWithCamera();
    // The pivot goes against the finger, so that the park appears to follow it.
    const Vec3 wanted = pivot.Position() - pivot.Rotation() * Vec3(finger.delta, finger.delta.y) * step;
    // A focus may have carried the pivot out of the circle, and the way back in must stay open.
    const Vec3 centre = controls->globalBoundary->Position();
    // With a radius of 50 and the pivot at 60, a move to 59 passes and one to 61 does not. The
    // step counts twice, in the wanted place and in the share of the way covered, so a change to
    // the power changes the pan by its square.
    if (glm::distance(centre, wanted) < std::max(controls->globalDistanceMax, glm::distance(centre, pivot.Position())))
        pivot.SetPosition(Lerp(pivot.Position(), wanted, kPanCatchUp * step));
}

void CameraTouch::Zooming() {
    if (Input::TouchCount() != 2 || SkinsPanel::IsSkinsSelecting()) return;
    const FingerLine line;
    // Spreading the fingers makes the difference negative and narrows the view: 10 pixels at 0.5
    // take off 5 degrees.
    controls->Zoom((glm::length(line.before) - glm::length(line.now)) * perspectiveZoomSpeed, minZoom, maxZoom);
}

void CameraTouch::Twisting() {
    if (Input::TouchCount() != 2 || controls->IsUIPanelShow() || TutorialManager::inTutorial) return;
    const FingerLine line;
    // Headings jump between 180 and -180, so a plain subtraction would fling the view round: from
    // 179 to -179 is a twist of 2 degrees, not of -358.
    const float angle = DeltaAngle(Heading(line.before), Heading(line.now)) * kTwistGain;
    if (angle != 0 && controls->target) controls->Turn(angle * rotateSpeed * Time::Delta());
}

}  // namespace velmora
