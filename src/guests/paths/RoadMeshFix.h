#pragma once

#include "platform/scene/Component.h"

namespace velmora {

// Rebuilds the road mesh on its object once the curve under it has been put in its final place.
class RoadMeshFix : public engine::Component {
private:
    void Start() override;
};

}  // namespace velmora
