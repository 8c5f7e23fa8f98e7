#pragma once

#include "platform/scene/Component.h"

namespace velmora {

enum class CartPosition { front, middle, back };

// On a cart model that looks different at the two ends of the train.
class Cart_Multi_Model : public engine::Component {
public:
    engine::Ref<engine::Object> frontModel, middleModel, backModel;

    void Show(CartPosition position) {
        frontModel->SetActive(position == CartPosition::front);
        middleModel->SetActive(position == CartPosition::middle);
        backModel->SetActive(position == CartPosition::back);
    }
};

}  // namespace velmora
