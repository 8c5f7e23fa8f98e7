#pragma once

#include "platform/scene/Component.h"

namespace velmora {

// Runs the coin boosters and lists them.
class CoinBoosterPanel : public engine::Component {
public:
    static inline engine::Event<float> onCoinBoosterMultiplierValueChange;
};

}  // namespace velmora
