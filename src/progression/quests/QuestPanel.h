#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "progression/quests/QuestData.h"
#include "ui/counters/RewardEvent.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace velmora {

class UI_Panel;
class World;

// Keeps the player's one current quest and is its window. It counts what happens in the park, open or not; a claim
// pays the reward and gives the next quest at once.
class QuestPanel : public engine::Component {
public:
    using QuestType = QuestData::Data::QuestType;

    // When the target is reached, in this order: the row, its description, then the uid by the quest's group.
    // A listener checks the row, as the event may be raised without one.
    static inline engine::Event<const QuestData*> onQuestCompleteAnalytic;
    static inline engine::Event<const std::string&> onQuestComplete;
    static inline engine::Event<const std::string&> onMainQuestSuccess;
    static inline engine::Event<const std::string&> onDynamicQuestSuccess;
    // While the window is closed: whether the quest is complete, and whether the player has seen that.
    static inline engine::Event<bool, bool> onQuestStateChanged;
    static inline RewardEvent onRewardSendPosition;
    // The uid of a loot box that a claim pays.
    static inline engine::Event<const std::string&> onLootBoxGained;
    // At the end of every claim.
    static inline engine::Event<> onSuccess;

    engine::Wired<UI_Panel> uiPanel{this, "uiPanel"};
    engine::Wired<engine::Object> mainObj{this, "mainObj"};
    engine::Wired<engine::Image> questImage{this, "questImage"};
    engine::Wired<engine::Label> questDescription{this, "questDescription"};
    engine::Wired<engine::Image> progress{this, "progress"};
    engine::Wired<engine::Label> progressText{this, "progressText"};
    engine::Wired<engine::Image> rewardImage{this, "rewardImage"};
    engine::Wired<engine::Label> rewardText{this, "rewardText"};
    engine::Wired<engine::Button> claim{this, "claim"};
    engine::Wired<engine::Object> claimAvailableObj{this, "claimAvailableObj"};
    engine::Wired<engine::Object> claimNotAvailableObj{this, "claimNotAvailableObj"};
    std::vector<engine::Ref<engine::Object>> objsMainQuest;
    std::vector<engine::Ref<engine::Object>> objsSideQuest;
    engine::Wired<engine::Button> btnSkip{this, "btnSkip"};  // quests cannot be skipped: nothing answers it
    engine::Wired<engine::Object> objSkipQuest{this, "objSkipQuest"};
    engine::Wired<engine::Object> objSkipQuestUnavilable{this, "objSkipQuestUnavilable"};
    engine::Wired<engine::Label> txtSkipCooldown{this, "txtSkipCooldown"};
    // The picture of a quest that names no structure.
    std::function<std::string(QuestType)> pictureOf;

    static std::shared_ptr<QuestData> GetQuestData(std::string_view uid);
    static SuperBigFloat TargetOf(const QuestData& quest);
    // What the window says the quest asks for, in the current language.
    static std::string DescriptionOf(const QuestData& quest);

    // Shows the current quest, or gives the first. Does nothing until the tutorial has unlocked quests.
    void Initialize();
    void NewQuest();
    // Counts one thing that happened, at the structure with that uid or nowhere in particular.
    void UpdateQuestProgress(std::string_view progress_uid, QuestType questType, const SuperBigFloat& amount = 1);
    void OnClaimTap();
    void OnCheatQuest();
    void Refresh();

private:
    void Awake() override;
    static std::shared_ptr<QuestData> CurrentQuest();
    void CountPlayerActions();
    void OnWorldSpawned(World& spawned);
    void CompleteIfOutOfUpgrades();
    void Complete(const QuestData& quest);
    void Pay(const QuestData& quest);
    SuperBigFloat RewardOf(const QuestData& quest) const;

    engine::Routine CountDownSkip();
    // On screen the state counts as seen; otherwise the HUD is told.
    void ReportState();

    engine::Ref<World> world;
    bool isComplete = false;
    // The developer command completed the current quest: its values keep the command's colour through every refresh,
    // the window's opening included, so that it can be told from one the player finished.
    bool isCheated = false;
    engine::RoutineHandle skipQuestCoroutine;
};

}  // namespace velmora
