#pragma once

#include <vector>

#include "platform/motion/Curve.h"
#include "platform/scene/Component.h"
#include "ui/camera/CameraResponses.h"

namespace velmora {

class Camera_PitchZoom_DragRotate;
class CenterPointFocus;
class LerpToZeroPosition;
class ObjectCameraFocus;

// Glides the camera to an island or a structure and fades its field of view. During a glide the pivot hangs under a
// moving focus object. It listens to nothing by itself: the scene binds the handlers that it wants.
class CameraFocus : public engine::Component, public ICameraFocusResponse {
public:
    static inline bool isFocusing = false;
    static inline engine::Event<engine::Object*> onFocusTarget;
    static inline engine::Event<> onFocusStartForSkins;
    static inline engine::Event<> onFocusEndForSkins;

    bool isFocusAble = false;  // whether a tap on a structure may focus it
    engine::Curve lerpCurve;
    float lerpCurveTimer = 2;
    engine::Template prefabObjectCameraFocus;
    engine::Ref<LerpToZeroPosition> cameraMoving;

    engine::Ref<engine::Object> target;
    engine::Ref<CenterPointFocus> currentCenterPointFocus;
    std::vector<engine::Ref<CenterPointFocus>> allCenterPointFocus;

    // Ignored during a glide. A forced focus takes the target without gliding.
    void Focus(engine::Object& obj, bool isForce, bool isNoSetFoV);
    void ResetOffSet();

    void AddCenterPoint(CenterPointFocus& centerPointFocus) override;
    void OnSetCenterPointPosition(CenterPointFocus& centerPointFocus) override;
    void OnCenterPointTap(engine::Object* sum) override;
    // The structure's rows are not needed to frame it.
    void OnStructureTap(engine::Object& sum, const StructuresData* structuresData) override;
    // Null when the skin picker leaves a structure.
    void OnSkinsFocus(engine::Object* sum);
    void OnIslandSkinsFocus();
    void OnSkinSelecting(bool isSelecting);
    void OnFocusValueChanged(bool isTrue) { isFocusAble = isTrue; }
    void Camera_Finish_Tutorial_onReposition();

private:
    static inline const engine::ResetOnShutdown reset{isFocusing};

    void Awake() override;
    void Start() override;

    engine::Routine Glide(engine::Ref<engine::Object> obj);
    engine::Routine FadeFieldOfView(float targetFoV);
    void HangPivotFromFocusObject();
    void ReleasePivot();
    void ClampZoom(const CenterPointFocus& point, float widest);

    engine::Ref<Camera_PitchZoom_DragRotate> controls;
    engine::Ref<CenterPointFocus> islandCenterPointFocus;
    engine::Ref<ObjectCameraFocus> objectCameraFocus;
    engine::Vec3 originalOffset{0};
    engine::Quat originalRotation = engine::kNoRotation;
    engine::RoutineHandle focusRoutine;
    engine::RoutineHandle fadeRoutine;
    bool isSkinsPanelOn = false;
    bool isBackOrCloseFromSkinsSelect = false;
    bool isLerpProcess = false;
    bool isInitial = false;
};

}  // namespace velmora
