#pragma once

#include "platform/scene/Component.h"
#include "world/structures/StructureLevelData.h"

namespace velmora {

class StructuresData;

// One structure's card in the upgrade window.
class UpgradeButton : public engine::Component {
public:
    static inline engine::Event<bool, bool> onNotEnoughCost;
    static inline engine::Event<> onPurchased;
    std::shared_ptr<StructuresData> structuresData;
    void FireFlashEffect(StructuresRewardType::Type) {}
};

}  // namespace velmora
