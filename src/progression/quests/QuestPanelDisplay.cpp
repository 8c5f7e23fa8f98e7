/*
 * Draws the current quest into the window and passes on whether it is complete. Refresh reads the
 * saved progress, fills in the picture, wording, bar and reward, works out isComplete, restarts
 * the skip countdown for a side quest and ends in ReportState. The window and DescriptionOf share
 * one builder for the wording, so the two differ at most in the colour of the values. Refresh
 * needs both a current quest and the world, and changes nothing without them.
 */
#include "core/design/Database.h"
#include "core/numbers/AmountText.h"
#include "core/save/PlayerSave.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/quests/QuestPanel.h"
#include "ui/panels/UI_Prewarm.h"
#include "ui/text/GetTimerTextBySecond.h"
#include "ui/widgets/Children.h"
#include "world/World.h"
#include "world/structures/StructuresData.h"

namespace velmora {
namespace {

using enum QuestPanel::QuestType;

constexpr std::string_view kValueColor = "#FFC623";
constexpr std::string_view kCheatedValueColor = "#FFE515";

std::string Describe(const QuestData& quest, std::string_view valueColor) {
    const auto structure = Design().GetStructuresData(quest.data.Parameter2);
    // The pier wording is for structures that take time to unload. General upgrade and coin
    // collecting quests keep the ordinary wording even there.
    const bool hasPierWording = structure && structure->UnloadTime() > 0 &&
                                quest.data.Type != structure_Upgrade_General &&
                                quest.data.Type != coin_Collect_Structure;

    const auto marked = [&](std::string_view value) { return fmt::format("<color={}>{}</color>", valueColor, value); };
    const std::string name = marked(structure ? structure->m_displayName() : "");
    // The smaller of the two counts: a capacity of 20 with a queue count of 12 gives 12.
    const std::string fullCount =
        marked(structure ? std::to_string(std::min(structure->Capacity(), structure->QueueCount())) : "");
    // The last two keys differ by the closing bracket alone and get the same value, so a term may
    // write the placeholder either way.
    return engine::Terms::Fill(hasPierWording ? quest.m_description_piers() : quest.m_description(),
                               {{"Parameter1", marked(QuestPanel::TargetOf(quest).ToString())},
                                {"Parameter2", name},
                                {"Min(Capcity,Queue", fullCount},
                                {"Min(Capcity,Queue)", fullCount}});
}

std::string RewardIcon(const QuestData::Data& quest) {
    if (quest.Reward != RewardData::RewardType::LootBox) return Design().GetCurrencyIcon(quest.Reward);
    // A loot box is pictured by the chest that the shop sells it in.
    return Design().GetIAPRewardIcon(Design().data.iapData.GetIAPContentDataByLootBoxReward(quest.Parameter2)->UID);
}

}  // namespace

std::string QuestPanel::DescriptionOf(const QuestData& quest) {
    return Describe(quest, kValueColor);
}

void QuestPanel::Refresh() {
    const auto quest = CurrentQuest();
    if (!quest || !world) return;

    const SuperBigFloat& done = Saved().questInventory.currentQuest.progress;
    const auto structure = Design().GetStructuresData(quest->data.Parameter2);
    questImage->sprite = structure ? structure->icon : pictureOf(quest->data.Type);
    questDescription->SetText(Describe(*quest, isCheated ? kCheatedValueColor : kValueColor));
    // The bar takes the share of the target that is done: 30 of 120 gives 0.25.
    progress->fillAmount = SuperBigFloat::ToFloat(done.Divide(TargetOf(*quest)));
    progressText->SetText(fmt::format("{}/{}", AmountText(done), AmountText(TargetOf(*quest))));
    rewardImage->sprite = RewardIcon(quest->data);
    // Every ticket sold comes through here, and a coin reward adds up the earnings of the whole park.
    if (mainObj->IsActive()) rewardText->SetText(AmountText(RewardOf(*quest)));

    // Worked out afresh from the saved progress on each full refresh, so a value set elsewhere
    // does not outlast the next one. Progress beyond the target counts as complete too.
    isComplete = done >= TargetOf(*quest);
    claimAvailableObj->SetActive(isComplete);
    claimNotAvailableObj->SetActive(!isComplete);
    SetAllActive(objsMainQuest, quest->IsTutorial());
    SetAllActive(objsSideQuest, !quest->IsTutorial());
    if (!quest->IsTutorial()) Restart(skipQuestCoroutine, CountDownSkip());
    ReportState();
}

engine::Routine QuestPanel::CountDownSkip() {
    const auto offerSkip = [this](bool isOffered) {
        objSkipQuest->SetActive(isOffered);
        objSkipQuestUnavilable->SetActive(!isOffered);
    };
    // The reference makes each step count down in the save itself, so a restarted countdown goes
    // on from the seconds left. From 3 the label shows 3, 2 and 1, a second each, and then the
    // skip is offered; at 0 or below it is offered at once.
    for (float& cooldown = Saved().skipQuestCooldown; cooldown > 0; --cooldown) {
        offerSkip(false);
        txtSkipCooldown->SetText(fmt::format("{} {}", engine::Term("txt_panel_quest_skip_cooldown_00"),
                                             GetTimerTextBySecond::ToStringFullMin(cooldown)));
        co_await engine::Seconds(1);
    }
    offerSkip(true);
}

void QuestPanel::ReportState() {
    bool& isSeen = Saved().questInventory.isMainMenuNotificationSeen;
    // An active window does not count as seen during a prewarm: isSeen then keeps its value and
    // the event is raised as if the window were closed.
    if (mainObj->IsActive() && !UI_Prewarm::isPrewarming) {
        isSeen = true;
    } else {
        onQuestStateChanged(isComplete, isSeen);
    }
}

void QuestPanel::OnCheatQuest() {
    const auto quest = CurrentQuest();
    if (!quest) return;
    // Set before Refresh, which picks the colour by this flag and would otherwise repaint the
    // description in the ordinary one. The direct SetText below also covers the case without a
    // world, where Refresh returns early.
    isCheated = true;
    questDescription->SetText(Describe(*quest, kCheatedValueColor));
    Complete(*quest);
    Refresh();
}

}  // namespace velmora
