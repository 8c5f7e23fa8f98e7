#pragma once

#include "platform/scene/Component.h"
#include "ui/camera/CameraResponses.h"

namespace velmora {

class Camera_PitchZoom_DragRotate;

// Turns the camera slowly while the player leaves it alone, and circles the structure that the skin picker shows.
// The delay runs from the press, not from the release. Only the cheat panel switches it on.
class CameraIdle : public engine::Component, public ICameraIdleResponse {
public:
    bool autoRotateOnIdle = true;
    float selfRotateTimer = 3;
    float autoRotateSpeed = 10;  // degrees a second; the tuning's value replaces it

    void OnIdle() override;

private:
    void Awake() override;
    void Update() override { OnIdle(); }

    void OnTouch(bool isTouch);
    void OnSkinsFocus(engine::Object* obj);
    engine::Routine Orbit();
    bool CountDownToTurning();

    engine::Ref<Camera_PitchZoom_DragRotate> controls;
    engine::RoutineHandle orbitRoutine;
    float currentIdleTimer = 0;
    bool isAutoRotateAble = false;
};

}  // namespace velmora
