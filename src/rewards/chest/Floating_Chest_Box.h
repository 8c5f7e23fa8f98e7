#pragma once

#include "platform/scene/Component.h"
#include "rewards/chest/FloatingChestBoxOrder.h"

namespace velmora {

class StructuresData;

// A chest afloat beside the park, and the reward it holds. The world shows it; any chest's end hides them all.
class Floating_Chest_Box : public engine::Component {
public:
    static inline engine::Event<Floating_Chest_Box&> onShowConfirm;

    int boxIndex = 0;
    std::shared_ptr<FloatingChestBoxOrder::Data> orderData;
    std::shared_ptr<StructuresData> content;  // the ride that the reward boosts, if any

    void InitializeBoostContent(std::shared_ptr<FloatingChestBoxOrder::Data> chestOrderData,
                                std::shared_ptr<StructuresData> structureData);
    void Show();

private:
    void Awake() override;
    void OnFloatingChestBoxTap(engine::Object* obj);
    void Hide() { GetObject().SetActive(false); }
};

}  // namespace velmora
