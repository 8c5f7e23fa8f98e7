#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace engine {
class Camera;
}

namespace velmora {

class ICameraKeyboardResponse;
class ICameraMouseResponse;
class ICameraTouchResponse;

// A circle that the camera may pan in once the ride `requireST` is built.
struct IslandBoundary {
    std::string requireST;
    engine::Ref<engine::Object> centerPoint;
    float distance = 0;
};

// The player's camera controls. It holds what they share and hands each frame's input to the responders on its own
// object, unless a window is up or the tutorial has the camera. Panning moves the pivot; turning changes its yaw.
class Camera_PitchZoom_DragRotate : public engine::Component {
public:
    engine::Ref<engine::Camera> m_Camera;
    engine::Ref<engine::Object> target;  // keys and twist turn the view only while it is set
    engine::Ref<engine::Object> cameraMovingPivot;
    engine::Ref<engine::Object> globalBoundary;  // the centre of the circle in use
    float globalDistanceMax = 0;                 // and its radius
    float globalMaxZoom = 30;
    std::vector<IslandBoundary> allBoundary;  // the first whose ride is built is used, or else the very first
    int usingBoundary = 0;

    bool IsUIPanelShow() const { return isUIPanelShow; }

    // The press and the release of the park's touch surface.
    void IsTouching(bool isTouch);
    void OnCameraFocusTarget(engine::Object* obj) { target = obj; }
    void SkinsPanel_onFocus(engine::Object* obj);
    void UpdateBoundary();

    // The pivot, after taking the camera back if the tutorial has hung it elsewhere.
    engine::Object& PivotWithCamera();
    void Turn(float degrees);
    void Zoom(float degrees, float minZoom, float maxZoom);

private:
    void Awake() override;
    void Update() override;
    void DispatchKeys();
    void OnPanelSwitched(bool isShow);

    bool isUIPanelShow = false;
    int touchCount = 0;
    ICameraKeyboardResponse* keyboardResponse = nullptr;
    ICameraMouseResponse* mouseResponse = nullptr;
    ICameraTouchResponse* touchResponse = nullptr;
};

}  // namespace velmora
