#pragma once

#include "platform/render/Bounds.h"
#include "platform/render/Gl.h"
#include "platform/render/Particles.h"

namespace engine {

class Camera;
class LineRenderer;

// Draws every blob shadow, line and particle of the world as soft quads, in one call.
class EffectsPass {
public:
    EffectsPass();

    void Draw(const Camera& camera);

private:
    struct Corner {
        Vec3 position;
        Vec2 uv;
        Color color;  // premultiplied
    };

    void AddLine(const LineRenderer& line, Vec3 forward);
    void AddParticles(const Particles& particles, Quat facing);
    void AddQuad(Vec3 center, Vec3 right, Vec3 up, ParticleStyle::Shape shape, Color color, bool additive = false);

    gl::Program program{"effects"};
    gl::VertexArray layout = gl::VertexArray::Make();
    gl::Buffer buffer{gl::Buffer::Use::Vertices};
    gl::Texture shapes;
    std::vector<Corner> corners;
    Frustum frustum{Mat4(1)};
};

}  // namespace engine
