#pragma once

#include "platform/motion/RoadMesh.h"

namespace velmora {

// Lays the road mesh on its object once the curve under it has been put in its final place.
class RoadMeshFix : public engine::Component {
private:
    void Start() override { GetObject().Get<engine::RoadMesh>()->Rebuild(); }
};

}  // namespace velmora
