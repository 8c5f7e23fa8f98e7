/*
 * Moves the view to a chosen object, at once or by a glide, and adjusts the zoom to suit it. The
 * handlers pick the object and call Focus; an unforced Focus runs Glide, which hangs the pivot
 * from a focus object, eases that towards the goal and then makes the chosen object the target.
 * While isLerpProcess is set, further Focus calls are dropped, but the skin handlers clear it so
 * that they can replace a running glide.
 */
#include "ui/camera/CameraFocus.h"

#include "platform/render/Camera.h"
#include "progression/skins/SkinsPanel.h"
#include "progression/tutorial/TutorialManager.h"
#include "ui/camera/CameraEases.h"
#include "ui/camera/Camera_PitchZoom_DragRotate.h"
#include "ui/camera/CenterPointFocus.h"
#include "ui/panels/UI_Prewarm.h"

namespace velmora {

using namespace engine;

void CameraFocus::Awake() {
    isFocusing = false;
    controls = GetObject().Get<Camera_PitchZoom_DragRotate>();
}

void CameraFocus::Start() {
    if (!target) target = controls->target;
    originalOffset = GetObject().Position() - target->Position();
    originalRotation = GetObject().Rotation();
}

void CameraFocus::Focus(Object& obj, bool isForce, bool isNoSetFoV) {
    if (isLerpProcess) return;
    // Measured before target changes, so that the camera can take the same offset from the new
    // one. ResetOffSet uses the latest value too.
    originalOffset = GetObject().Position() - target->Position();
    if (!isForce) {
        isLerpProcess = true;
        Restart(focusRoutine, Glide(obj));
        return;
    }

    target = obj;
    // Only the first forced focus moves the camera itself; later ones change the target and
    // perhaps the zoom.
    if (!std::exchange(isInitial, true)) GetObject().SetPosition(originalOffset + obj.Position());
    if (!currentCenterPointFocus || isNoSetFoV) return;
    const bool isScripted = TutorialManager::inTutorial || UI_Prewarm::isPrewarming;
    ClampZoom(*currentCenterPointFocus, isScripted ? currentCenterPointFocus->maxZoom : controls->globalMaxZoom);
}

Routine CameraFocus::Glide(Ref<Object> obj) {
    isFocusing = true;
    // This has to come first: it creates the focus object if needed and puts it at the old
    // target's place, where the ease below starts.
    HangPivotFromFocusObject();

    const bool isBackingOut = SkinsPanel::IsSkinsSelecting() && isBackOrCloseFromSkinsSelect;
    const Vec3 goal = isBackingOut ? currentCenterPointFocus->GetObject().Position() : obj->Position();
    objectCameraFocus->LerpTo(target->Position(), goal, lerpCurveTimer, lerpCurve);
    if (isBackingOut) {
        onFocusEndForSkins();
    } else {
        onFocusStartForSkins();
        cameraMoving->LerpTo(lerpCurveTimer, lerpCurve);
    }
    co_await Seconds(lerpCurveTimer);

    // The object may be gone after the wait. The target then stays the focus object, and listeners
    // receive null.
    if (obj) target = obj;
    onFocusTarget(obj.Get());
    isLerpProcess = false;
    // With the skin panel open the pivot stays where it hangs, and OnSkinSelecting releases it
    // when the panel closes.
    if (!isSkinsPanelOn) ReleasePivot();
    isFocusing = false;
}

void CameraFocus::HangPivotFromFocusObject() {
    Object& pivot = controls->PivotWithCamera();
    // Made once, next to the pivot, and reused. ReleasePivot depends on this, as it takes the
    // focus object's parent for the pivot's old one.
    if (!objectCameraFocus)
        objectCameraFocus = Instantiate<ObjectCameraFocus>(prefabObjectCameraFocus, *pivot.Parent());
    Object& carrier = objectCameraFocus->GetObject();
    carrier.SetPosition(target->Position());
    target = carrier;
    onFocusTarget(&carrier);

    pivot.SetParent(carrier);
    Object& camera = controls->m_Camera->GetObject();
    // Drops the sideways offset from the pivot: (3, 5, -10) becomes (0, 5, -10).
    camera.SetLocalPosition(camera.LocalPosition() * Vec3(0, 1, 1));
}

void CameraFocus::ReleasePivot() {
    if (!objectCameraFocus) return;
    // Zero means the focus object's place only while the pivot hangs from it.
    cameraMoving->Stop();
    controls->cameraMovingPivot->SetParent(*objectCameraFocus->GetObject().Parent());
}

Routine CameraFocus::FadeFieldOfView(float targetFoV) {
    for (float clock = 0; clock < lerpCurveTimer && controls->m_Camera->fieldOfView != targetFoV;) {
        // With a lerpCurveTimer of 2 the clock gains 1 a second and the fade lasts 2 seconds; with
        // 4 it lasts 8. A timer of zero skips the loop and sets the target value at once.
        clock += 2 * Time::Delta() / lerpCurveTimer;
        float& fieldOfView = controls->m_Camera->fieldOfView;
        fieldOfView = Lerp(fieldOfView, targetFoV, lerpCurve(clock / lerpCurveTimer));
        co_await NextFrame();
    }
    controls->m_Camera->fieldOfView = targetFoV;
}

void CameraFocus::ClampZoom(const CenterPointFocus& point, float widest) {
    controls->m_Camera->fieldOfView = point.ClampZoom(controls->m_Camera->fieldOfView, widest);
}

void CameraFocus::ResetOffSet() {
    GetObject().SetPosition(originalOffset + target->Position());
    GetObject().SetRotation(originalRotation);
}

void CameraFocus::AddCenterPoint(CenterPointFocus& centerPointFocus) {
    allCenterPointFocus.emplace_back(centerPointFocus);
}

void CameraFocus::OnSetCenterPointPosition(CenterPointFocus& centerPointFocus) {
    // Set before Focus, which takes its zoom limits from currentCenterPointFocus.
    islandCenterPointFocus = currentCenterPointFocus = centerPointFocus;
    onFocusTarget(&centerPointFocus.GetObject());
    Focus(centerPointFocus.GetObject(), true, false);
}

void CameraFocus::OnCenterPointTap(Object* sum) {
    // A tap on a locked or unlisted point leaves this null, and no glide starts.
    currentCenterPointFocus = nullptr;
    for (const auto& point : allCenterPointFocus) {
        if (!point->IsUnlock()) continue;
        onFocusTarget(&point->GetObject());
        ClampZoom(*point, controls->globalMaxZoom);
        if (!currentCenterPointFocus && &point->GetObject() == sum) currentCenterPointFocus = point;
    }
    if (currentCenterPointFocus && target != sum) Focus(*sum, false, false);
}

void CameraFocus::OnStructureTap(Object& sum, const StructuresData* /*structuresData*/) {
    if (!isFocusAble) return;
    onFocusTarget(&sum);
    // An unforced Focus returns before its own zoom clamp, so the zoom is limited here.
    if (const auto* point = sum.Get<CenterPointFocus>()) ClampZoom(*point, point->maxZoom);
    Focus(sum, false, false);
}

void CameraFocus::OnSkinsFocus(Object* sum) {
    if (UI_Prewarm::isPrewarming) return;
    isLerpProcess = false;
    // Leaving a structure starts no glide here. The flag makes a later glide, if skins are still
    // being selected, head for currentCenterPointFocus instead of the object it was given.
    isBackOrCloseFromSkinsSelect = !sum && currentCenterPointFocus;
    if (sum) {
        onFocusTarget(sum);
        if (const auto* point = sum->Get<CenterPointFocus>()) Restart(fadeRoutine, FadeFieldOfView(point->maxZoom));
        Focus(*sum, false, true);
    } else if (isBackOrCloseFromSkinsSelect) {
        onFocusEndForSkins();
        cameraMoving->Stop();
    }
}

void CameraFocus::OnIslandSkinsFocus() {
    if (UI_Prewarm::isPrewarming) return;
    isLerpProcess = isBackOrCloseFromSkinsSelect = false;
    if (!islandCenterPointFocus) return;
    Object& island = islandCenterPointFocus->GetObject();
    onFocusTarget(&island);
    Restart(fadeRoutine, FadeFieldOfView(controls->globalMaxZoom));
    Focus(island, false, true);
}

void CameraFocus::OnSkinSelecting(bool isSelecting) {
    isSkinsPanelOn = isSelecting;
    // A glide that is still running is left to deal with the pivot at its own end.
    if (!(isSelecting && currentCenterPointFocus) && !focusRoutine) ReleasePivot();
}

void CameraFocus::Camera_Finish_Tutorial_onReposition() {
    controls->m_Camera->fieldOfView = controls->globalMaxZoom;
}

}  // namespace velmora
