#pragma once

#include "platform/scene/Event.h"

namespace velmora {

// A plain amount that a counter label can watch. Unlike a Currency it may go below zero.
class ScriptableFloat {
public:
    float amount = 0;
    engine::Event<float> OnAmountChanged;

    void Add(float v) { OnAmountChanged(amount += v); }
    void Spend(float v) { Add(-v); }
    bool CheckEnough(float v) const { return v <= amount; }
};

}  // namespace velmora
