#pragma once

#include <string>

namespace velmora {

struct StructuresSkinsData;

// What owning the skin does for its ride, as the player reads it: "Attraction ticket  x1.5".
std::string SkinEffectText(const StructuresSkinsData& skin);

}  // namespace velmora
