/*
 * Builds the camera rig: a pivot that sits on the point looked at, and a camera held at a fixed
 * distance behind it. Moving the pivot pans, turning it rotates, and zooming changes the field of
 * view. Touch, wheel and keyboard components on the camera share these objects, while the focus
 * component moves the view to points announced through static events. A canvas under the rest of
 * the UI catches touches, tells the controls when a finger is down, shows a burst and turns clicks
 * into taps on the world.
 */
#include "platform/host/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Particles.h"
#include "platform/ui/CanvasParticles.h"
#include "progression/skins/SkinsPanel.h"
#include "scenes/Features.h"
#include "scenes/park/Layout.h"
#include "scenes/theme/Screen.h"
#include "ui/camera/CameraEases.h"
#include "ui/camera/CameraFocus.h"
#include "ui/camera/CameraIdle.h"
#include "ui/camera/CameraKeyboardRotate.h"
#include "ui/camera/CameraMouseZoom.h"
#include "ui/camera/CameraTouch.h"
#include "ui/camera/Camera_Focus_Helper.h"
#include "ui/camera/Camera_PitchZoom_DragRotate.h"
#include "ui/camera/CenterPointFocus.h"
#include "ui/camera/TouchEffect.h"
#include "world/taps/Tap.h"

namespace velmora {
namespace {

using engine::Object;
using Controls = Camera_PitchZoom_DragRotate;

// In degrees. With the distance of 85 it puts the camera about 60 above the pivot and 60 back from
// it.
constexpr float kPitch = 45;
constexpr float kDistance = 85;
// Zoom is a field of view in degrees, so the smaller number is the closer view.
constexpr float kClosestZoom = 10;
constexpr float kWidestZoom = 30;
// Negative, so that canvases of order 0 and above lie over the touch surface.
constexpr int kTouchSurfaceOrder = -10;

// The gestures' gains are per pixel and per frame. This sets them for the screen and the frame rate of the moment, so
// that the ground stays under the fingers on any device.
class GestureGains : public engine::Component {
public:
    engine::Ref<CameraTouch> touch;

private:
    // The gains are worked out anew each frame, because both screen height and frame time can
    // change. On a screen 1000 pixels high the view spans about 45.6 units at the pivot, or 0.0456
    // per pixel. At 60 frames a second that gives a pan power of about 74, and 3 x (7.4 / 60)
    // squared is 0.0456 again.
    void LateUpdate() override {
        constexpr float kShortestFrame = 0.001f;
        constexpr float kPinchDegreesPerScreen = 60;
        const float height = static_cast<float>(engine::Screen::Height());
        // The floor keeps the divisions below finite when no frame time has been measured yet.
        const float frame = std::max(touch->SmoothedFrameTime(), kShortestFrame);
        // Taken at the widest zoom, whatever the current one is.
        const float unitsPerPixel = 2 * kDistance * std::tan(glm::radians(kWidestZoom / 2)) / height;

        // A pixel of drag pans by 3 x (power / 10 x frame time) squared.
        touch->movingCameraPower = 10 * std::sqrt(unitsPerPixel / 3) / frame;
        touch->rotateSpeed = 2 / engine::kPi / frame;
        // The zoom range is 20 degrees, so a pinch over a third of the screen's height covers it.
        touch->perspectiveZoomSpeed = kPinchDegreesPerScreen / height;
    }
};

// What the focus listens to. It must wake after CameraTouch: the first default point has to place the pivot before
// the focus places the camera.
class FocusBindings : public engine::Component {
public:
    engine::Ref<CameraFocus> focus;

private:
    // The events are static, so center points and the skins panel can raise them without knowing
    // the camera.
    void Awake() override {
        CenterPointFocus::addCenterPointPosition.Add(focus.Get(), &CameraFocus::AddCenterPoint);
        CenterPointFocus::setCenterPointPosition.Add(focus.Get(), &CameraFocus::OnSetCenterPointPosition);
        SkinsPanel::onFocus.Add(focus.Get(), &CameraFocus::OnSkinsFocus);
        SkinsPanel::onPause.Add(focus.Get(), &CameraFocus::OnSkinSelecting);
    }
};

// The last boundary in the layout also serves as the global one. The list must therefore not be
// empty, and a new boundary has to go before the last entry.
void AddBoundaries(Controls& controls, Object& rig) {
    for (const auto& [uid, centre, radius] : park::CameraBoundaries())
        controls.allBoundary.push_back({std::string(uid), rig.AddChild("boundary", centre), radius});
    controls.globalBoundary = rig.AddChild("globalBoundary", park::CameraBoundaries().back().centre);
    controls.globalDistanceMax = park::CameraBoundaries().back().radius;
}

void AddResponders(Object& camera) {
    auto& touch = camera.Add<CameraTouch>();
    auto& wheel = camera.Add<CameraMouseZoom>();
    touch.minZoom = wheel.minZoom = kClosestZoom;
    touch.maxZoom = wheel.maxZoom = kWidestZoom;
    // The wheel keeps this fixed gain, since GestureGains adjusts the touch component alone.
    wheel.perspectiveZoomSpeed = 0.3f;
    camera.Add<GestureGains>().touch = touch;

    // Full speed, a turn in six seconds, after half a second.
    auto& keys = camera.Add<CameraKeyboardRotate>();
    // The two multiply: 0.5 x 120 is 60 degrees a second.
    keys.maxRotatePower = 0.5f;
    keys.rotateSpeed = 120;

    camera.Add<CameraIdle>().autoRotateOnIdle = false;
}

void AddFocus(Object& camera, Object& pivot) {
    auto& focus = camera.Add<CameraFocus>();
    focus.target = pivot;
    focus.lerpCurveTimer = 1;
    // The values rise from 0.02 to 0.5 over the one second of the timer, so the move starts
    // gently.
    focus.lerpCurve = {{0, 0.02f}, {0.4f, 0.14f}, {1, 0.5f}};
    // This sits on the pivot, not on the camera, because the pivot is what travels.
    focus.cameraMoving = pivot.Add<LerpToZeroPosition>();
    // A factory instead of a finished object: each call makes a new one and hands it to the
    // caller.
    focus.prefabObjectCameraFocus = [] {
        engine::ObjectPtr object = Object::Make("objectCameraFocus");
        object->Add<ObjectCameraFocus>();
        return object;
    };
    camera.Add<FocusBindings>().focus = focus;
}

void BuildTapBurst(Widget root) {
    auto& canvas = root.Add<engine::Canvas>(order::kEffects);
    // The burst needs its own sorting to be drawn at the effects' order, as the touch canvas it
    // belongs to lies under the UI.
    canvas.overrideSorting = true;
    // Otherwise a burst under the finger could take the next touch.
    canvas.receivesInput = false;

    using Shape = engine::ParticleStyle::Shape;
    root.Add<engine::Particles>(
        engine::ParticleStyle{.duration = 0.1f,
                              .bursts = {{7}},
                              .speed = {380, 560},
                              .life = {0.3f, 0.45f},
                              .drag = 5,
                              .shape = Shape::Star,
                              .size = {26, 42},
                              .endSize = 0.3f,
                              .spin = 240,
                              .colors = {engine::kWhite, engine::Rgb(0xFFD23F), engine::Rgb(0xFFAE2B)}});

    root.Add<engine::CanvasParticles>();

    // A single particle that stands still and swells, while the stars fly out and shrink.
    Widget ring = root.Child("ring");
    ring.Add<engine::Particles>(engine::ParticleStyle{.duration = 0.1f,
                                                      .bursts = {{1}},
                                                      .speed = 0,
                                                      .life = 0.3f,
                                                      .shape = Shape::Ring,
                                                      .size = 50,
                                                      .endSize = 3,
                                                      .fadeFrom = 0.1f});
}

void AddTouchSurface(Screen& screen, Controls& controls) {
    Widget surface = screen.Canvas("TouchCanvas", kTouchSurfaceOrder).Child("TouchEffect").Fill();
    auto& touch = surface.Add<TouchEffect>();
    touch.pool.prefab = Widget::Template("burst", BuildTapBurst);
    // The controls are captured by reference, so they have to live as long as these handlers can
    // be called.
    touch.onDown.Add(&controls, [&controls] { controls.IsTouching(true); });
    touch.onUp.Add(&controls, [&controls] { controls.IsTouching(false); });

    // One check casts every finger that lifts in the frame.
    auto& tap = surface.Add<Tap>();
    touch.onClick.Add(&tap, [&tap, checkedFrame = std::uint64_t{0}]() mutable {
        // The exchange stores the current frame and returns the one last checked. If two fingers
        // lift in frame 120, the first click finds an older number and checks, and the second
        // finds 120 and does nothing. The lambda is mutable because it keeps that number itself.
        if (std::exchange(checkedFrame, engine::Time::Frame()) != engine::Time::Frame()) tap.CheckTouch();
    });
}

}  // namespace

void AddCameraRig(Screen& screen) {
    Object& rig = screen.Root().AddChild("CameraRig");
    Object& pivot = rig.AddChild("cameraMovingPivot", park::Islands().front().focus);
    pivot.SetLocalRotation(engine::Euler(kPitch, 0, 0));
    Object& camera = pivot.AddChild("Main Camera", {0, 0, -kDistance});

    auto& controls = camera.Add<Controls>();
    controls.m_Camera = camera.Add<engine::Camera>();
    // The view starts at the widest zoom, which is also the controls' limit.
    controls.m_Camera->fieldOfView = controls.globalMaxZoom = kWidestZoom;
    controls.target = controls.cameraMovingPivot = pivot;
    pivot.Add<Camera_Focus_Helper>().m_camera = controls.m_Camera;

    AddBoundaries(controls, rig);
    // Responders go before the focus. FocusBindings has to wake after CameraTouch and neither is
    // given a wake order, so the order of adding has to be kept.
    AddResponders(camera);
    AddFocus(camera, pivot);
    AddTouchSurface(screen, controls);
}

}  // namespace velmora
