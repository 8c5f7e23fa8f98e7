/*
 * Shows a finished quest's text when QuestPanel announces it, and words it again if the language
 * changes while it is up.
 */
#include "progression/quests/QuestCompletePanel.h"

#include "core/Data.h"
#include "core/save/PlayerData.h"
#include "platform/text/Terms.h"
#include "platform/ui/Label.h"
#include "progression/quests/QuestPanel.h"

namespace velmora {

void QuestCompletePanel::Awake() {
    QuestPanel::onQuestComplete.Add(this, [this](const std::string& description) {
        // This relies on the event being raised before the next quest replaces the current one,
        // which happens only on claiming.
        shown = QuestPanel::GetQuestData(Saved().questInventory.currentQuest.uid);
        progressText->SetText(description);
        // From the start, should the last one still be showing.
        showObj->SetActive(false);
        showObj->SetActive(true);
    });
    engine::Terms::onLanguageChanged.Add(this, [this] {
        if (shown && showObj->IsActive()) progressText->SetText(QuestPanel::DescriptionOf(*shown));
    });
}

}  // namespace velmora
