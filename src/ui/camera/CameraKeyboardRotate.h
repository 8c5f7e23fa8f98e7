#pragma once

#include "platform/scene/Component.h"
#include "ui/camera/CameraResponses.h"

namespace velmora {

// The arrow keys turn the camera, faster the longer they are held.
class CameraKeyboardRotate : public engine::Component, public ICameraKeyboardResponse {
public:
    float maxRotatePower = 2;  // the power grows by 1 a second
    float rotateSpeed = 10;    // degrees a second for each unit of power

    void IsKeyboardHolding(bool isHolding);

    void OnKeyboardPress(engine::Key keyCode) override;
    void OnKeyboardUp() override { currentRotatePower = 0; }

private:
    float currentRotatePower = 0;
};

}  // namespace velmora
