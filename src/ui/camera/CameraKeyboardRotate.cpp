/*
 * Turns held arrow keys into camera yaw. The power builds up with the frame time, and each call
 * turns the shared pivot by power times speed, until a key-up sets the power back to zero.
 */
#include "ui/camera/CameraKeyboardRotate.h"

#include "progression/tutorial/TutorialManager.h"
#include "ui/camera/Camera_PitchZoom_DragRotate.h"

namespace velmora {

void CameraKeyboardRotate::IsKeyboardHolding(bool isHolding) {
    if (!isHolding) OnKeyboardUp();
}

void CameraKeyboardRotate::OnKeyboardPress(engine::Key keyCode) {
    if (TutorialManager::inTutorial) return;
    const float seconds = engine::Time::Delta();
    const float push = keyCode == engine::Key::LeftArrow ? seconds : -seconds;
    // With the default values, half a second on the left arrow gives a power of 0.5, which is 5
    // degrees a second.
    currentRotatePower = std::clamp(currentRotatePower + push, -maxRotatePower, maxRotatePower);

    auto& controls = *GetObject().Get<Camera_PitchZoom_DragRotate>();
    if (controls.target) controls.Turn(currentRotatePower * rotateSpeed * seconds);
}

}  // namespace velmora
