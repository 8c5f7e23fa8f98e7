#pragma once

#include "platform/scene/Component.h"
#include "ui/camera/CameraResponses.h"

namespace velmora {

class Camera_PitchZoom_DragRotate;
class CenterPointFocus;

// One finger pans the camera inside its circle; two pinch and twist it; more move nothing.
// It also puts the camera over the first default focus point of the scene.
class CameraTouch : public engine::Component, public ICameraTouchResponse {
public:
    // True once for each press of the park, false in every frame without one.
    static inline engine::Event<bool> onTouch;

    float movingCameraPower = 50;
    float perspectiveZoomSpeed = 0.5f;  // degrees of field of view for a pixel of pinch
    float minZoom = 10;
    float maxZoom = 30;
    float rotateSpeed = 10;

    static bool IsNotPressAny();
    // The frame time that panning goes by, so that one slow frame does not throw the view.
    float SmoothedFrameTime() const { return smoothedFrameTime; }

    void OnTouch(int touchCount) override;
    void OnTouchBegin() override { onTouch(true); }

private:
    void Awake() override;
    void LateUpdate() override;

    void TakeInitialPlacement(CenterPointFocus& point);
    void Moving();
    void Zooming();
    void Twisting();

    engine::Ref<Camera_PitchZoom_DragRotate> controls;
    float smoothedFrameTime = 1.0f / 60;
    bool isInitial = false;
};

}  // namespace velmora
