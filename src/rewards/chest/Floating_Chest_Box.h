#pragma once

#include "platform/scene/Component.h"
#include "rewards/chest/FloatingChestBoxOrder.h"

namespace velmora {

class StructuresData;

// A chest afloat beside the park, and the reward it holds.
class Floating_Chest_Box : public engine::Component {
public:
    int boxIndex = 0;
    std::shared_ptr<FloatingChestBoxOrder::Data> chestOrderData;
    std::shared_ptr<StructuresData> structureData;  // the ride that the reward boosts, if any

    void InitializeBoostContent(std::shared_ptr<FloatingChestBoxOrder::Data> row,
                                std::shared_ptr<StructuresData> target) {
        chestOrderData = std::move(row);
        structureData = std::move(target);
    }
    void Show() { GetObject().SetActive(true); }
};

}  // namespace velmora
