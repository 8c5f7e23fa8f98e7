/*
 * Projects the followed object to screen pixels, turns those into a share of the screen, and sets
 * the element's offset on the canvas from that. SetTarget places the element at once, so it does
 * not wait for the next LateUpdate.
 */
#include "ui/camera/CanvasUIFollowObject.h"

#include "platform/host/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/Log.h"
#include "platform/ui/UiRect.h"

namespace velmora {

void CanvasUIFollowObject::SetTarget(engine::Object& t, engine::UiRect& canvas) {
    objectToFollow = t;
    targetCanvas = canvas;
    Place();
}

void CanvasUIFollowObject::LateUpdate() {
    if (!targetCanvas) return;
    if (!objectToFollow)
        engine::Log::Info("Error: objectToFollow == null");
    else if (!targetUI)
        engine::Log::Info("Error: targetUI == null");
    else
        Place();
}

void CanvasUIFollowObject::Place() {
    if (!m_camera) m_camera = engine::Camera::Main();
    const engine::Vec2 onScreen(m_camera->WorldToScreen(objectToFollow->Position()));
    const engine::Vec2 viewport = onScreen / engine::Vec2(engine::Screen::Size());
    // On a canvas 1000 wide, an object three quarters of the way across gives an offset of 250.
    targetUI->offset = (viewport - engine::Vec2(0.5f, yPos)) * targetCanvas->Size();
}

}  // namespace velmora
