#pragma once

#include <memory>

#include "platform/scene/Component.h"

namespace velmora {

struct IslandData;

// Marks the object through which the skin picker reaches an island's skins.
class Island_Skin : public engine::Component {
public:
    std::shared_ptr<IslandData> islandData;
};

}  // namespace velmora
