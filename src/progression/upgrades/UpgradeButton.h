#pragma once

#include "platform/scene/Component.h"

namespace velmora {

// One structure's card in the upgrade window.
class UpgradeButton : public engine::Component {
public:
    static inline engine::Event<bool, bool> onNotEnoughCost;
};

}  // namespace velmora
