#pragma once

namespace velmora {

// What a quest or a mail pays.
struct RewardData {
    enum class RewardType { LootBox, Coin, Gem, Prestige, Heart, Event };
};

}  // namespace velmora
