#pragma once

#include "platform/render/Mesh.h"

// What stands where a structure is not built yet, and the floor that a built ride stands on.

namespace velmora::park {

// Both are centred on the origin. Equal half sizes give a circle.
engine::MeshPtr LotFloor(engine::Vec2 halfSize);
engine::MeshPtr LotSite(engine::Vec2 halfSize);

// Bare piles in the water, from the origin along +z.
engine::MeshPtr PileSite(float length, float width);
// A bank of low cloud that hides a lot of that size.
engine::MeshPtr Mist(engine::Vec2 halfSize);
// A striped road block across x.
engine::MeshPtr Barrier(float width);

}  // namespace velmora::park
