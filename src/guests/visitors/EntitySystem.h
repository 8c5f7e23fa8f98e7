#pragma once

#include "platform/scene/Component.h"

namespace velmora {

// Walks and hops every live guest in one pass a frame. A guest that fails is logged and the rest still move.
class EntitySystem : public engine::Component {
private:
    void Update() override;
};

}  // namespace velmora
