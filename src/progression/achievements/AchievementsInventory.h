#pragma once

namespace engine {
class Record;
}

namespace velmora {

// The four counted achievements. A counter stops for good once its flag is set.
struct AchievementsInventory {
    int tapNormalEmojisTimes = 0;
    int tapStructuresTimes = 0;
    int useBoosterTimes = 0;
    int openLootBoxTimes = 0;
    bool isTapNormalEmojisComplete = false;
    bool isTapStructuresComplete = false;
    bool isUseBoosterComplete = false;
    bool isOpenLootBoxComplete = false;

    void NormalEmojiTapped() { ++tapNormalEmojisTimes; }
    void StructuresTapped() { ++tapStructuresTimes; }
    void UsedBooster() { ++useBoosterTimes; }
    void LootBoxOpened() { ++openLootBoxTimes; }

    void Fields(engine::Record& r);
};

}  // namespace velmora
