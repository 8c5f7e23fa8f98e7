#pragma once

#include <string>

#include "platform/scene/Math.h"

namespace velmora {

class Structures;
class StructuresData;

// Stands the structure's manager at a point of the world, facing the camera, and wires its skill.
void AddManager(Structures& structure, engine::Vec3 worldPosition);

// The key of a sprite that shows that structure's manager.
std::string ManagerPortrait(const StructuresData& structure);

}  // namespace velmora
