#pragma once

#include "platform/scene/Component.h"

namespace engine {
class Camera;
}

namespace velmora {

// A view for the end of the tutorial, kept as scene data. The camera itself stays where the player left it.
class Camera_Finish_Tutorial : public engine::Component {
public:
    static inline engine::Event<> onReposition;

    engine::Ref<engine::Object> toParent;
    engine::Vec3 pos{0};
    engine::Quat rot = engine::kNoRotation;
    engine::Ref<engine::Camera> m_camera;
};

}  // namespace velmora
