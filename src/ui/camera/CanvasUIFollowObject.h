#pragma once

#include "platform/scene/Component.h"

namespace engine {
class Camera;
class UiRect;
}  // namespace engine

namespace velmora {

// Keeps a UI element over an object of the park as the camera moves. The element is anchored to the middle of
// `targetCanvas`, which covers the screen.
class CanvasUIFollowObject : public engine::Component {
public:
    engine::Ref<engine::UiRect> targetUI;
    engine::Ref<engine::UiRect> targetCanvas;
    engine::Ref<engine::Object> objectToFollow;
    float yPos = 0.5f;                     // the height of the element's anchor, as a share of the canvas
    engine::Ref<engine::Camera> m_camera;  // the main camera unless set

    void SetTarget(engine::Object& t, engine::UiRect& canvas);

private:
    // Late, so that the element does not trail the camera by a frame.
    void LateUpdate() override;
    void Place();
};

}  // namespace velmora
