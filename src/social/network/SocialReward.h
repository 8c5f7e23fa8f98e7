#pragma once

#include "ui/counters/RewardEvent.h"

namespace engine {
class Button;
}

namespace velmora {

// Adds the gems silently and has them fly from the button, so that the counter rises as they arrive.
void PayGemsFrom(const engine::Button& button, const SuperBigFloat& gems, const RewardEvent& announce,
                 int fixedParticleCount = 0);

}  // namespace velmora
