#pragma once

#include <string>
#include <vector>

#include "core/numbers/SuperBigFloat.h"

namespace engine {
class Record;
}

namespace velmora {

struct QuestData;

// The quest in play, and what the choice of the next one depends on.
struct QuestInventory {
    struct Data {
        std::string uid;
        SuperBigFloat progress;

        void Fields(engine::Record& r);
    };

    std::vector<Data> tutorialData;  // the main quests given so far
    Data currentQuest;
    int lastSequenceQuest = 0;  // where in the difficulty sequence the next draw looks
    std::string lastQuest_UID;
    bool isMainMenuNotificationSeen = false;
    float delayTimer = 0;
    bool isCollectReward = false;

    bool IsQuestExist() const { return !currentQuest.uid.empty(); }
    void NewQuest(const QuestData& questData);

    void Fields(engine::Record& r);
};

}  // namespace velmora
