#pragma once

#include "scenes/models/islands/Terrain.h"

namespace velmora::models {

inline constexpr float kKerbWidth = 0.35;  // how far paving and kerb reach beyond a walkway

// Streets, lanes and plazas with their kerbs, and the carpets and ropes of the queues.
void AddPaving(MeshBuilder& mesh, const Terrain& terrain, const Theme& theme);

}  // namespace velmora::models
