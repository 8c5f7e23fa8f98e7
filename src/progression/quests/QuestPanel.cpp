#include "progression/quests/QuestPanel.h"

#include "core/GameDataController.h"
#include "core/design/Database.h"
#include "core/save/PlayerSave.h"
#include "core/startup/GameController.h"
#include "core/support/Lists.h"
#include "devtools/cheats/DebugPanel.h"
#include "platform/host/Random.h"
#include "platform/text/Numbers.h"
#include "platform/text/Terms.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "progression/tutorial/TutorialManager.h"
#include "rewards/chest/FloatingChestBoxPanel.h"
#include "ui/panels/UI_Panel.h"
#include "ui/panels/UI_Prewarm.h"
#include "world/World.h"
#include "world/structures/Structures.h"
#include "world/structures/StructuresData.h"
#include "world/taps/Tap.h"

namespace velmora {
namespace {

using enum QuestPanel::QuestType;
using Reward = RewardData::RewardType;

constexpr int kFirstQuestTutorialStep = 7;
constexpr int kMostDraws = 41;

QuestInventory& Quests() {
    return Saved().questInventory;
}

bool IsTutorialQuestDone(std::string_view uid) {
    return FindBy(Quests().tutorialData, &QuestInventory::Data::uid, uid) != nullptr;
}

// Takes the sequence's next difficulty. The bake makes sure that each one has at least two quests.
const QuestData& GetRandomDifficultQuest() {
    const std::vector<int>& sequence = Design().data.questSequence.difficultSeq;
    int& position = Quests().lastSequenceQuest;
    if (position < 0 || position >= std::ssize(sequence)) position = 0;
    const int difficulty = sequence[position];
    position = (position + 1) % static_cast<int>(sequence.size());

    std::vector<const QuestData*> candidates;
    for (const auto& quest : Design().data.questData) {
        if (quest->uniqueID != Quests().lastQuest_UID && quest->data.Difficulty == difficulty) {
            candidates.push_back(quest.get());
        }
    }
    return *engine::Random::Pick(candidates);
}

// The first open row of the table, unless that is a dynamic quest of the type just played: then the draw decides.
const QuestData& ChooseNextQuest() {
    const auto last = QuestPanel::GetQuestData(Quests().lastQuest_UID);
    const auto repeatsType = [lastType = last ? last->data.Type : none](const QuestData& quest) {
        return quest.data.Type == lastType;
    };

    for (const auto& quest : Design().data.questData) {
        if (quest == last || (quest->IsTutorial() && IsTutorialQuestDone(quest->uniqueID))) continue;
        if (quest->IsTutorial() || !repeatsType(*quest)) return *quest;
        break;
    }
    for (int draws = 1;; ++draws) {
        const QuestData& drawn = GetRandomDifficultQuest();
        if (!repeatsType(drawn) || draws == kMostDraws) return drawn;
    }
}

// A level that coins can still reach. What only the shop sells does not count until it is owned.
bool HasUpgradeLeft(const Structures& structure) {
    const StructuresData& row = *structure.structuresData;
    const bool isInShop = structure.IsLock() && GameDataController::Instance->IsStructuresIsIAP(row.uniqueID);
    return row.IsPurchasable() && !isInShop && row.GetNextLevel();
}

}  // namespace

void QuestPanel::Awake() {
    GameController::onWorldSpawned.Add(this, &QuestPanel::OnWorldSpawned);
    TutorialManager::onTutorialProcess.Add(this, [this](int step, const std::string&, const std::string&) {
        if (step == kFirstQuestTutorialStep) Initialize();
    });
    // A game that got past that step without a quest would otherwise never have one.
    TutorialManager::onTuturialDone.Add(this, [this] {
        if (!Quests().IsQuestExist()) Initialize();
    });
    World::onQuestDelayDone.Add(this, &QuestPanel::NewQuest);
    DebugPanel::onCheatQuest.Add(this, &QuestPanel::OnCheatQuest);
    engine::Terms::onLanguageChanged.Add(this, &QuestPanel::Refresh);
    // The coin reward follows the park's income, which may have grown since the quest last moved.
    uiPanel->OnTurnOn.Add(this, &QuestPanel::Refresh);
    claim->onClick.Add(this, &QuestPanel::OnClaimTap);
    CountPlayerActions();
}

void QuestPanel::CountPlayerActions() {
    StructuresData::onStructureLevelChanged.Add(this, [this](const StructuresData& structure) {
        UpdateQuestProgress(structure.uniqueID, structure_Upgrade_General);
        CompleteIfOutOfUpgrades();
    });
    Structures::onTap.Add(this, [this](engine::Object&, const StructuresData& structure) {
        UpdateQuestProgress(structure.uniqueID, structure_Tap_General);
        UpdateQuestProgress(structure.uniqueID, structure_Tap_Structure);
    });
    FloatingChestBoxPanel::onSuccess.Add(this, [this] { UpdateQuestProgress({}, chest_Open); });
    Tap::onEmojiTap.Add(this, [this] { UpdateQuestProgress({}, emoji_Click); });
    Saved().softCurrency.onChangeValue.Add(
        this, [this](const SuperBigFloat&, const SuperBigFloat& amount, SuperBigFloat::MathType change) {
            if (change != SuperBigFloat::MathType::minus) UpdateQuestProgress({}, coin_Collect, amount);
        });
}

void QuestPanel::OnWorldSpawned(World& spawned) {
    world = spawned;
    // The structures reset these two as they initialise, and a restart of the game spawns them again.
    Structures::onReceiveTicketPrice.RemoveAll(this);
    Structures::onReceiveTicketPrice.Add(this, [this](const SuperBigFloat& ticket, Structures& ride, Visitor&) {
        UpdateQuestProgress(ride.Uid(), visitor_Ride_General);
        UpdateQuestProgress(ride.Uid(), visitor_Ride_Structure);
        UpdateQuestProgress(ride.Uid(), coin_Collect_Structure, ticket);
    });
    Structures::onFullCapacity.RemoveAll(this);
    Structures::onFullCapacity.Add(this, [this](const std::string& uid) { UpdateQuestProgress(uid, structure_Full); });

    if (Quests().IsQuestExist()) Initialize();
}

std::shared_ptr<QuestData> QuestPanel::GetQuestData(std::string_view uid) {
    return FindRow(Design().data.questData, &QuestData::uniqueID, uid);
}

SuperBigFloat QuestPanel::TargetOf(const QuestData& quest) {
    return engine::ParseFloat(quest.data.Parameter1).value_or(0);
}

std::shared_ptr<QuestData> QuestPanel::CurrentQuest() {
    return GetQuestData(Quests().currentQuest.uid);
}

// A saved quest that the design no longer holds could never be finished, so it is replaced too.
void QuestPanel::Initialize() {
    if (!Save().IsQuestUnlocked()) return;
    if (!CurrentQuest()) return NewQuest();
    Refresh();
    CompleteIfOutOfUpgrades();
}

void QuestPanel::NewQuest() {
    isCheated = false;
    Quests().NewQuest(ChooseNextQuest());
    Refresh();
    CompleteIfOutOfUpgrades();

    // The window pops in afresh for the new quest.
    if (!UI_Prewarm::isPrewarming && uiPanel->IsShown()) {
        uiPanel->Hide();
        uiPanel->Show();
    }
}

void QuestPanel::UpdateQuestProgress(std::string_view progress_uid, QuestType questType, const SuperBigFloat& amount) {
    const auto quest = CurrentQuest();
    if (!Save().IsQuestUnlocked() || !quest || quest->data.Type != questType) return;

    // A coin quest names its loot box there, not a structure.
    const std::string& structure = quest->data.Parameter2;
    if (questType != coin_Collect && !structure.empty() && structure != progress_uid) return Refresh();

    SuperBigFloat& done = Quests().currentQuest.progress;
    if (done >= TargetOf(*quest)) return;
    done.Add(amount);
    if (done >= TargetOf(*quest)) Complete(*quest);
    Refresh();
}

// Quests cannot be skipped, so one that asks for more upgrades than the park has left would end them for good.
void QuestPanel::CompleteIfOutOfUpgrades() {
    const auto quest = CurrentQuest();
    if (!quest || quest->data.Type != structure_Upgrade_General) return;

    const std::string& named = quest->data.Parameter2;
    const bool canGoOn = std::ranges::any_of(world->GetWorldStructures(), [&named](const Structures* structure) {
        return (named.empty() || structure->Uid() == named) && HasUpgradeLeft(*structure);
    });
    if (!canGoOn) UpdateQuestProgress(named, structure_Upgrade_General, TargetOf(*quest));
}

void QuestPanel::Complete(const QuestData& quest) {
    Quests().isMainMenuNotificationSeen = false;
    Quests().currentQuest.progress = TargetOf(quest);
    onQuestCompleteAnalytic(&quest);
    onQuestComplete(questDescription->Text());
    (quest.IsTutorial() ? onMainQuestSuccess : onDynamicQuestSuccess)(quest.uniqueID);
}

void QuestPanel::OnClaimTap() {
    Pay(*CurrentQuest());
    Quests().isCollectReward = true;
    NewQuest();
    ReportState();
    onSuccess();
}

// Silently, so that a coin quest does not count the reward of the quest before it.
void QuestPanel::Pay(const QuestData& quest) {
    const SuperBigFloat amount = RewardOf(quest);
    const engine::Vec3 from = claim->GetObject().Position();
    if (quest.data.Reward == Reward::Coin) {
        Save().GiveMeSoftCurrency(amount, true);
        onRewardSendPosition(from, amount, CurrencyType::soft, false, 0);
    } else if (quest.data.Reward == Reward::Gem) {
        Save().GiveMeHardCurrency(amount, true);
        onRewardSendPosition(from, amount, CurrencyType::hard, false, 0);
    } else if (quest.data.Reward == Reward::LootBox) {
        onLootBoxGained(quest.data.Parameter2);
    }
}

SuperBigFloat QuestPanel::RewardOf(const QuestData& quest) const {
    const SuperBigFloat quantity = static_cast<float>(quest.data.Reward_Qty);
    return quest.data.Reward == Reward::Coin ? world->GetIdleEarning(true).Multiply(quantity) : quantity;
}

}  // namespace velmora
