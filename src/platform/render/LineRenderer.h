#pragma once

#include "platform/render/Listed.h"

namespace engine {

// An unlit line through points in the world, always facing the camera: ropes and cables. Disable it to hide it.
class LineRenderer : public Listed<LineRenderer> {
public:
    std::vector<Vec3> points;
    float width = 0.1f;
    Color color;
};

}  // namespace engine
