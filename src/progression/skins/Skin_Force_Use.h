#pragma once

#include <memory>

#include "platform/scene/Component.h"

namespace velmora {

struct StructuresSkinsData;

// Pins a structure to one skin, whatever the player has chosen.
class Skin_Force_Use : public engine::Component {
public:
    std::shared_ptr<StructuresSkinsData> structuresSkinsData;
};

}  // namespace velmora
