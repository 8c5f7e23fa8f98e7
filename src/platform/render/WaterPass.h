#pragma once

#include "platform/render/Outline.h"
#include "platform/render/Sunlight.h"

namespace engine {

class Camera;
class Water;

// Draws the sea as one quad. The distance to the nearest shore is baked into a map whenever the shores change.
class WaterPass {
public:
    WaterPass();

    void Draw(const Water& water, const Camera& camera, const Sunlight& sunlight);

private:
    void BakeShores();

    gl::Program program{"water"};
    gl::VertexArray noVertices = gl::VertexArray::Make();
    gl::Texture ripples;
    gl::Texture shoreMap;
    std::vector<Outline> shores;
    Vec2 mapCorner{0};
};

}  // namespace engine
