#pragma once

#include <functional>

#include "platform/render/Bounds.h"
#include "platform/render/Gl.h"

namespace engine {

// The sun and its shadows. Casters are projected along the light onto the ground, with their height for depth, so level
// ground never shadows itself. Still casters are kept in one map. Each frame the moving ones are drawn into it too,
// after the patch they cover has been set aside, and that patch is put back before the next frame draws them anew.
class Sunlight {
public:
    using DrawCasters = std::function<void(const Frustum&)>;

    explicit Sunlight(Vec3 towardsSun) : towardsSun(glm::normalize(towardsSun)) {}

    // Makes room for the shadows of all that is in `space`. True when the maps are new, and so blank.
    bool Cover(const Bounds& space, float texelSize, float margin);
    void RedrawStill(const Bounds& changed, const DrawCasters& draw);
    void RedrawMoving(const Bounds& casters, const DrawCasters& draw);

    // The space that a caster and its shadow take up.
    Bounds WithShadow(Bounds caster) const;
    // Sets up a program that includes sunlight.glsl.
    void Light(const gl::Program& program) const;

    // How far shadow edges are blurred, 0 to 1. At 0 a pixel reads the map once instead of three times.
    float softness = 1;

private:
    struct Patch {
        glm::ivec2 from{0}, to{0};
        bool Empty() const { return from.x >= to.x || from.y >= to.y; }
    };

    Mat4 Flatten() const;
    Mat4 Projection(const Patch& patch) const;
    Patch PatchUnder(const Bounds& space) const;
    void DrawInto(const gl::Target& map, const Patch& patch, const DrawCasters& draw) const;
    void SetAside(const Patch& patch);
    void PutBack();

    Vec3 towardsSun;
    Bounds covered;  // flattened
    Vec2 texel{1};
    gl::Target still;
    gl::Target setAside;  // what the moving casters of `overdrawn` cover, at its lower left corner
    Patch overdrawn;
};

}  // namespace engine
