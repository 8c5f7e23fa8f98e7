#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Component.h"

namespace velmora {

class InActiveIsland;
class StructuresData;

// Switches an island's scenery from its locked to its unlocked look once anything it watches is built.
class InActiveWholeIsland : public engine::Component {
public:
    std::vector<engine::Ref<InActiveIsland>> inActiveIslands;
    std::vector<std::shared_ptr<StructuresData>> specialStructures;
    std::vector<engine::Ref<engine::Object>> objsInActive, objsActive;

private:
    void Awake() override;
    void Refresh();
};

}  // namespace velmora
