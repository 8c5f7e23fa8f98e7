/*
 * Finds the input responders on its own object once, then feeds them keys, touches and the wheel
 * each frame. They call back into Turn, Zoom and PivotWithCamera, which change the one pivot and
 * camera they share. A window opening or closing resets the responders, and progress events choose
 * the circle for panning again.
 */
#include "ui/camera/Camera_PitchZoom_DragRotate.h"

#include "core/Data.h"
#include "core/save/PlayerData.h"
#include "platform/render/Camera.h"
#include "progression/tutorial/TutorialManager.h"
#include "ui/camera/CameraResponses.h"
#include "ui/panels/UI_Switch.h"
#include "world/structures/Structures.h"
#include "world/taps/Tap.h"

namespace velmora {

using engine::Input;
using engine::Key;

void Camera_PitchZoom_DragRotate::Awake() {
    // A responder that is not on the object stays null, so test each one before use.
    keyboardResponse = GetObject().Get<ICameraKeyboardResponse>();
    mouseResponse = GetObject().Get<ICameraMouseResponse>();
    touchResponse = GetObject().Get<ICameraTouchResponse>();

    UI_Switch::onUI_SwitchPanelSwitched.Add(this, &Camera_PitchZoom_DragRotate::OnPanelSwitched);
    TutorialManager::onTuturialDone.Add(this, &Camera_PitchZoom_DragRotate::UpdateBoundary);
    Tap::onPurchaseTap.Add(this, &Camera_PitchZoom_DragRotate::UpdateBoundary);
    Structures::onStructureUnlock.Add(this, &Camera_PitchZoom_DragRotate::UpdateBoundary);
}

void Camera_PitchZoom_DragRotate::Update() {
    if (isUIPanelShow || TutorialManager::IsCameraLocked()) return;
    if (keyboardResponse) DispatchKeys();
    if (touchResponse) touchResponse->OnTouch(touchCount);
    if (mouseResponse && Input::Wheel() != 0) mouseResponse->OnMouseScroll(Input::Wheel());
}

void Camera_PitchZoom_DragRotate::DispatchKeys() {
    constexpr Key kArrows[] = {Key::LeftArrow, Key::RightArrow};
    for (Key key : kArrows) {
        if (Input::IsHeld(key)) keyboardResponse->OnKeyboardPress(key);
    }
    // Letting go of one arrow while the other is held is not a key-up, so the turning power
    // carries on from its current value.
    if (std::ranges::any_of(kArrows, Input::WasReleased) && std::ranges::none_of(kArrows, Input::IsHeld))
        keyboardResponse->OnKeyboardUp();
}

void Camera_PitchZoom_DragRotate::IsTouching(bool isTouch) {
    // The extra one keeps a press that has no touch behind it, such as a mouse click, from reading
    // as 0, which means released. The number is taken at the press and stays until the release.
    touchCount = isTouch ? Input::TouchCount() + 1 : 0;
    if (isTouch && touchResponse) touchResponse->OnTouchBegin();
}

// A null object means that nothing is in focus any more, which counts as a window closing.
void Camera_PitchZoom_DragRotate::SkinsPanel_onFocus(engine::Object* obj) {
    if (!obj) OnPanelSwitched(false);
}

void Camera_PitchZoom_DragRotate::OnPanelSwitched(bool isShow) {
    isUIPanelShow = isShow;
    // Update sends nothing while a window is up, so a key released in that time would go unnoticed
    // and its power would still be there afterwards.
    if (keyboardResponse) keyboardResponse->OnKeyboardUp();
    if (touchResponse) touchResponse->OnTouch(0);
}

void Camera_PitchZoom_DragRotate::UpdateBoundary() {
    if (allBoundary.empty()) return;
    // The order of the list decides: if the second and third rides are both built, the second
    // circle is used. An entry without a ride can only be used as the fallback, in first place.
    const auto reached = std::ranges::find_if(allBoundary, [](const IslandBoundary& circle) {
        return !circle.requireST.empty() && Saved().inventorySaveStructures.IsStructureBuilt(circle.requireST);
    });
    usingBoundary = reached == allBoundary.end() ? 0 : static_cast<int>(reached - allBoundary.begin());
    globalBoundary->SetPosition(allBoundary[usingBoundary].centerPoint->Position());
    globalDistanceMax = allBoundary[usingBoundary].distance;
}

engine::Object& Camera_PitchZoom_DragRotate::PivotWithCamera() {
    if (cameraMovingPivot->ChildCount() == 0) m_Camera->GetObject().SetParent(*cameraMovingPivot);
    return *cameraMovingPivot;
}

void Camera_PitchZoom_DragRotate::Turn(float degrees) {
    engine::Object& pivot = PivotWithCamera();
    // Multiplying on the left turns about the world's up axis, so the pivot keeps its tilt.
    // Normalizing stops rounding errors from piling up over many small turns.
    pivot.SetRotation(glm::normalize(engine::AngleAxis(degrees, engine::kUp) * pivot.Rotation()));
}

void Camera_PitchZoom_DragRotate::Zoom(float degrees, float minZoom, float maxZoom) {
    // The minimum wins if the limits cross, so 35 and 30 give 35; std::clamp does not allow such
    // limits.
    m_Camera->fieldOfView = std::max(minZoom, std::min(m_Camera->fieldOfView + degrees, maxZoom));
}

}  // namespace velmora
