#pragma once

#include "core/Data.h"
#include "core/save/PlayerSave.h"

// Amounts as plain numbers, so that a failed comparison shows them.

namespace velmora {

inline float AsFloat(const SuperBigFloat& amount) {
    return SuperBigFloat::ToFloat(amount);
}

// Of all staff together.
inline float CardsHeld() {
    float total = 0;
    for (const auto& cards : Saved().staffCardInventory.datas) total += AsFloat(cards.amount);
    return total;
}

}  // namespace velmora
