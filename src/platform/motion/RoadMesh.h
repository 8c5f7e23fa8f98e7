#pragma once

#include "platform/scene/Component.h"

namespace engine {

// Paves the BezierPath on its object, through a MeshRenderer there. It lays nothing until it is asked to.
class RoadMesh : public Component {
public:
    float width = 2;
    float lift = 0.03f;  // above the path, so that it does not flicker in the ground
    Color color = kWhite;

    void Rebuild();
};

}  // namespace engine
