#pragma once

#include <functional>
#include <vector>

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
    // The same, but only as far as the shadows of `space` fall within `seen`, with room round it for the camera to turn
    // and zoom a little before the map moves on. Texels keep their places in the world, so a new map takes over what it
    // shares with the old one, and the next RedrawStill draws the rest.
    void Follow(const Bounds& space, const Bounds& seen, float texelSize, float margin);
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
    void TakeOver(const gl::Target& old, Vec2 oldCorner);
    void PutBack();

    Vec3 towardsSun;
    Bounds covered;  // flattened
    Vec2 texel{1};
    gl::Target still;
    gl::Target setAside;  // what the moving casters of `overdrawn` cover, at its lower left corner
    Patch overdrawn;
    std::vector<Patch> blank;  // of a new map, for RedrawStill
};

}  // namespace engine
