#pragma once

#include "core/design/ObjectData.h"

namespace velmora {

// The rewards of the floating chest, in the order in which they come round.
struct FloatingChestBoxOrder {
    enum class Reward { softCurrency, hardCurrency, coinBooster, speedBooster, extraBoat, structureBooster };

    struct Data {
        Reward reward = Reward::softCurrency;
        std::string amount;  // seconds of income, speed-booster durations, or a ride's ticket factor
        int duration = 0;    // seconds of a ride boost

        float GetAmountFloat() const;
        int GetDuration() const { return duration; }

        void Fields(engine::Record& r);
    };

    Rows<Data> rewardOrder;

    void Fields(engine::Record& r);
};

}  // namespace velmora
