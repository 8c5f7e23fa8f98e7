#pragma once

#include "core/design/ObjectData.h"
#include "core/design/RewardData.h"

namespace velmora {

// One quest: what is counted, up to how much, and what it pays. Rows of the group "Tutorial" are given once each, in
// table order; the others are drawn by difficulty.
struct QuestData {
    struct Data {
        enum class QuestType {
            structure_Upgrade_General,
            chest_Open,
            visitor_Ride_General,
            visitor_Ride_Structure,
            coin_Collect_Structure,
            coin_Collect,
            structure_Full,
            emoji_Click,
            none,
            structure_Tap_General,
            structure_Tap_Structure,
        };

        std::string Group;
        int Difficulty = 0;
        QuestType Type = QuestType::structure_Upgrade_General;
        std::string Parameter1;  // the target
        std::string Parameter2;  // the structure that counts (empty: any), or the loot box paid
        RewardData::RewardType Reward = RewardData::RewardType::LootBox;
        int Reward_Qty = 0;  // for coins: seconds of idle income

        void Fields(engine::Record& r);
    };

    std::string displayName;
    std::string uniqueID;
    Data data;

    bool IsTutorial() const { return data.Group == "Tutorial"; }
    // The text of the quest's type, and its wording for a pier.
    std::string m_description() const;
    std::string m_description_piers() const;

    void Fields(engine::Record& r);
};

// The repeating order of difficulties in which quests are drawn.
struct QuestSequence {
    std::vector<int> difficultSeq;

    void Fields(engine::Record& r);
};

}  // namespace velmora
