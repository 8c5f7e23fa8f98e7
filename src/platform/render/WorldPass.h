#pragma once

#include "platform/render/EffectsPass.h"
#include "platform/render/Scenery.h"
#include "platform/render/Sunlight.h"
#include "platform/render/WaterPass.h"

namespace engine {

// Draws what a camera sees: shadows, then solid meshes, water, transparent meshes and effects.
class WorldPass {
public:
    WorldPass();

    void Draw(const Camera& camera, const gl::Target& target);

private:
    struct DrawLists;

    DrawLists Gather(const Camera& camera);
    void UpdateShadows(const Camera& camera, const DrawLists& lists);

    Scenery scenery;
    Sunlight sunlight;
    WaterPass water;
    EffectsPass effects;
};

}  // namespace engine
