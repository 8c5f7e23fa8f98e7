#pragma once

namespace velmora {

// The two things a loot box can give. The roll and the panels know them without this list, which nothing reads.
struct LootBoxRewardData {
    enum class RewardType { StaffCards, HeartCurrency };
};

}  // namespace velmora
