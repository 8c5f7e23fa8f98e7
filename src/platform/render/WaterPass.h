#pragma once

#include <future>

#include "platform/render/Outline.h"
#include "platform/render/Sunlight.h"

namespace engine {

class Camera;
class Water;

// Draws the sea in one call. Whenever the shores change, the distance to the nearest one is baked into a map, and the
// inland is cut out of the surface: a software renderer would pay for that water although the islands hide it.
class WaterPass {
public:
    WaterPass();

    void Draw(const Water& water, const Camera& camera, const Sunlight& sunlight);

private:
    void BakeShores();
    void LaySurface(const std::vector<float>& shoreDistances);

    gl::Program program{"water"};
    gl::VertexArray layout = gl::VertexArray::Make();
    gl::Buffer surface{gl::Buffer::Use::Vertices};
    int surfaceCorners = 0;
    std::future<std::vector<std::uint8_t>> ripplePixels;  // painted while the game loads
    gl::Texture ripples;
    gl::Texture shoreMap;
    std::vector<Outline> shores;
    Vec2 mapCorner{0};
};

}  // namespace engine
