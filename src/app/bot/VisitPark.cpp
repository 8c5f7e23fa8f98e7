/*
 * Does what a player does with the park itself in view: starts waiting rides, uses a manager's
 * skill, collects gifts, pops bubbles, opens a floating chest and taps for a quest. The methods
 * first read the world or the save to see whether there is something to do, then tap through Press
 * or the hand. Play calls them in turn with the park in sight. Windows that a tap brings up are
 * answered by ReturnToPark, either between two taps here or after the habit.
 */
#include "app/bot/Visit.h"
#include "app/drive/Driver.h"
#include "core/Data.h"
#include "core/save/PlayerSave.h"
#include "guests/emoji/Emoji.h"
#include "guests/emoji/GuestEmojiController.h"
#include "guests/piers/Piers.h"
#include "progression/quests/QuestPanel.h"
#include "rewards/chest/Floating_Chest_Box.h"
#include "ui/panels/UI_Panel.h"
#include "world/World.h"
#include "world/managers/ManagerActor.h"
#include "world/structures/StructuresData.h"

namespace velmora::bot {
namespace {

using Objects = std::vector<engine::Ref<engine::Object>>;
using QuestType = QuestPanel::QuestType;

constexpr int kBubblesAtOnce = 3;
constexpr int kQuestTapsAtOnce = 10;

// The current quest, if it is of that type and not done yet.
std::shared_ptr<QuestData> OpenQuest(QuestType type) {
    const QuestInventory::Data& current = Saved().questInventory.currentQuest;
    const auto quest = QuestPanel::GetQuestData(current.uid);
    // Gives null once the target is reached, so callers can use it as the test for whether more is
    // needed.
    return quest && quest->data.Type == type && current.progress < QuestPanel::TargetOf(*quest) ? quest : nullptr;
}

bool WaitsForATap(const Structures& structure) {
    if (structure.IsManagerHired()) return false;
    // A pier has its own flag for being ready. Other structures have to be in their prepare phase
    // and full.
    if (const auto* pier = dynamic_cast<const Piers*>(&structure)) return pier->isReadyToStart;
    return structure.IsPrepare() && structure.IsFull();
}

}  // namespace

// The ones that take a manager, in the order of the islands.
std::vector<Structures*> Visit::BuiltStructures() const {
    std::vector<Structures*> built = world.GetWorldStructures();
    std::erase_if(built, [](const Structures* each) {
        const StructuresData& row = *each->structuresData;
        return each->IsLock() || row.IsFree() || row.isBridge || row.isAd;
    });
    return built;
}

void Visit::StartWaitingStructures() {
    for (Structures* structure : BuiltStructures()) {
        // Tested again for each structure, since a tap may have brought up a window. The rest then
        // wait for the habit's next turn.
        if (WaitsForATap(*structure) && UI_Panel::IsNoPanelOpen()) Press(structure->Uid());
    }
}

void Visit::UseManagerSkill() {
    // Considers just the structure with the dearest ticket. If its manager is not ready, no other
    // skill is used this turn.
    const Structures& best = *std::ranges::max(
        BuiltStructures(), {}, [](const Structures* structure) { return structure->structuresData->TicketPrice(); });
    if (best.IsManagerHired() && best.manager->State() == ManagerActor::ManagerState::Ready) {
        Press(best.Uid() + "/hitbox");
    }
}

void Visit::CollectGifts() {
    for (Structures* structure : world.GetWorldStructures()) {
        if (!structure->IsLock() && structure->IsGiftAvailable()) Press(structure->Uid());
        // A gift may open a window, which would lie over the next one to tap.
        ReturnToPark();
    }
    // Walks a copy, so that a change to the staff list during a tap cannot upset the loop.
    for (const auto& member : std::vector(Saved().staffInventory.datas)) {
        if (member->isReadyToTap) Press("Staff/" + member->uid);
        ReturnToPark();
    }
}

// Those in sight. Only a quest makes the player go looking for more.
void Visit::PopBubbles() {
    Objects bubbles;
    // The bubbles are gathered before the first tap, because popping one may change the list of
    // guests while it is being walked.
    GuestEmojiController::all.ForEach([&](const GuestEmojiController& guest) {
        if (guest.currentEmoji) bubbles.emplace_back(guest.currentEmoji->GetObject());
    });
    int popped = 0;
    for (const auto& bubble : bubbles) {
        // A bubble may have gone since it was gathered, so its reference is tested first. A tap
        // that does not land does not count towards the limit.
        if (popped < kBubblesAtOnce && bubble && hand.TapInPlace(*bubble)) ++popped;
    }
    if (popped == 0 && !bubbles.empty() && OpenQuest(QuestType::emoji_Click)) hand.Tap(bubbles.front());
}

// A chest costs a video: one a visit, and more for a quest.
void Visit::OpenFloatingChest() {
    if (hasOpenedChest && !OpenQuest(QuestType::chest_Open)) return;
    const auto isAfloat = [](const auto& box) { return box->GetObject().IsActive(); };
    // If the tap fails the flag stays false, and the chest is tried again at the next turn.
    if (std::ranges::any_of(world.floatingChestBoxes, isAfloat)) hasOpenedChest = Press("Chest");
}

void Visit::TapForQuest() {
    const auto named = OpenQuest(QuestType::structure_Tap_Structure);
    // The quest's Parameter2 is the uid of the structure to tap, which has to be built first.
    if (!named || !Saved().inventorySaveStructures.IsStructureBuilt(named->data.Parameter2)) return;
    // The quest is looked up again before each tap, so the taps stop when the target is reached.
    // One that needs 25 taps takes three turns, of 10, 10 and 5.
    for (int taps = 0; taps < kQuestTapsAtOnce && OpenQuest(named->data.Type); ++taps) {
        if (!UI_Panel::IsNoPanelOpen() || !Press(named->data.Parameter2)) return;
    }
}

}  // namespace velmora::bot
