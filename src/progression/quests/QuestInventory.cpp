/*
 * Starts a quest in the saved state and lists that state for a record, with the list of tutorial
 * quests held to a bound.
 */
#include "progression/quests/QuestInventory.h"

#include "core/save/ListBounds.h"
#include "platform/storage/Record.h"
#include "progression/quests/QuestData.h"

namespace velmora {

// A tutorial quest is noted when given, not when finished, which is enough for the next choice to
// skip it. The entry is a copy, so later progress reaches only currentQuest.
void QuestInventory::NewQuest(const QuestData& questData) {
    currentQuest = {questData.uniqueID, 0};
    if (questData.IsTutorial()) tutorialData.push_back(currentQuest);
    isMainMenuNotificationSeen = false;
    isCollectReward = false;
    lastQuest_UID = questData.uniqueID;
}

void QuestInventory::Data::Fields(engine::Record& r) {
    r("uid", uid);
    r("progress", progress);
}

void QuestInventory::Fields(engine::Record& r) {
    r("tutorialData", tutorialData, bounds::kQuests);
    r("currentQuest", currentQuest);
    r("lastSequenceQuest", lastSequenceQuest);
    r("lastQuest_UID", lastQuest_UID);
    r("isMainMenuNotificationSeen", isMainMenuNotificationSeen);
    r("delayTimer", delayTimer);
    r("isCollectReward", isCollectReward);
}

}  // namespace velmora
