#include "progression/quests/QuestCompletePanel.h"

#include "platform/ui/Label.h"
#include "progression/quests/QuestPanel.h"

namespace velmora {

void QuestCompletePanel::Awake() {
    QuestPanel::onQuestComplete.Add(this, [this](const std::string& description) {
        progressText->SetText(description);
        // From the start, should the last one still be showing.
        showObj->SetActive(false);
        showObj->SetActive(true);
    });
}

}  // namespace velmora
