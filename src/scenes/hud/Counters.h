#pragma once

// The currency counters and the coins that fly to them, for the HUD and for any window that shows a balance.

#include "scenes/theme/Screen.h"
#include "ui/counters/RewardEvent.h"

namespace velmora {

class Currency_Lerp;

engine::Sprite IconOf(CurrencyType currency);

// A capsule with the currency's icon and a rolling figure, fed by that currency's flying coins.
Widget AddCounter(Screen& screen, const Widget& parent, std::string name, CurrencyType currency, float width);

// A counter that follows its wallet by itself, and that the coins fly to for as long as it is shown.
Widget AddWindowCounter(Screen& screen, const Widget& parent, std::string name, CurrencyType currency, float width);

// Makes the rewards that a class announces fly: FlyRewardsFrom(screen, QuestPanel::onRewardSendPosition).
void FlyRewardsFrom(Screen& screen, RewardEvent& source);

// One effect for each currency, flying to that object, above every window.
void AddFlyEffects(Screen& screen, std::initializer_list<std::pair<CurrencyType, Widget>> targets);

}  // namespace velmora
