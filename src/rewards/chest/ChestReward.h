#pragma once

#include <string>

#include "core/design/Delegates.h"
#include "core/numbers/SuperBigFloat.h"

namespace engine {
class Label;
}

namespace velmora {

class Floating_Chest_Box;

// What a chest is worth and how its two windows word it. Coins follow the park's income, so each call may differ.
namespace chest {

// The world whose slots the saved inventory holds.
inline constexpr int kWorldIndex = 0;

// Raises one of a chest window's video events, which carry the chest's amount and duration.
void Announce(const Delegates::OnAdsEvent& event, const Floating_Chest_Box& box);

SuperBigFloat Coins(const Floating_Chest_Box& box);
// Without the staff's bonus, which the speed booster adds as it starts.
float SpeedBoosterSeconds(const Floating_Chest_Box& box);

std::string Icon(const Floating_Chest_Box& box);
void DescribeOffer(const Floating_Chest_Box& box, engine::Label& label);
void DescribeGain(const Floating_Chest_Box& box, engine::Label& label);

}  // namespace chest
}  // namespace velmora
