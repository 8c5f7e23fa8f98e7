#pragma once

#include "core/design/ObjectData.h"

namespace velmora {

// The rewards of video emojis, in the order in which they come round.
struct EmojiOrder {
    enum class Reward { softCurrency, hardCurrency, coinBooster, speedBooster };

    struct Data {
        Reward reward = Reward::softCurrency;
        float amount = 0;

        void Fields(engine::Record& r);
    };

    std::vector<Data> rewardOrder;

    float GetReward(int index) const { return rewardOrder.at(index).amount; }

    void Fields(engine::Record& r);
};

}  // namespace velmora
