#include "progression/quests/QuestCompletePanel.h"

#include "platform/ui/Label.h"
#include "progression/quests/QuestPanel.h"

namespace velmora {

void QuestCompletePanel::Awake() {
    QuestPanel::onQuestComplete.Add(this, [this](const std::string& description) {
        progressText->SetText(description);
        showObj->SetActive(true);
    });
}

}  // namespace velmora
