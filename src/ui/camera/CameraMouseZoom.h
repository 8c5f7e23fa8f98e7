#pragma once

#include "platform/scene/Component.h"
#include "ui/camera/CameraResponses.h"

namespace velmora {

class Camera_PitchZoom_DragRotate;

// The wheel zooms the camera, within a range that follows whatever is in focus. Only the wheel's direction counts.
class CameraMouseZoom : public engine::Component, public ICameraMouseResponse {
public:
    float perspectiveZoomSpeed = 0.5f;
    float minZoom = 10;
    float maxZoom = 30;

    void OnMouseScroll(float axis) override;

private:
    void Awake() override;
    void OnFocusTarget(engine::Object* obj);

    engine::Ref<Camera_PitchZoom_DragRotate> controls;
};

}  // namespace velmora
