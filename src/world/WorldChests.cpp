/*
 * Brings up floating chests by a counter of seconds kept in the save. ShowChestWhenDue counts up
 * to the tuned limit and calls AppearNewBox, which takes a free box, the current row of the reward
 * table and, where the reward needs one, a ride. Collecting and discarding a chest are treated
 * alike: both advance the order and go through FloatingChestBoxInitialize, which starts the next
 * count.
 */
#include "world/World.h"

#include "core/Data.h"
#include "core/design/Database.h"
#include "core/save/PlayerSave.h"
#include "devtools/cheats/DebugPanel.h"
#include "platform/host/Random.h"
#include "platform/scene/Log.h"
#include "progression/tutorial/TutorialManager.h"
#include "rewards/chest/FloatingChestBoxPanel.h"
#include "rewards/chest/Floating_Chest_Box.h"
#include "world/structures/Structures.h"

namespace velmora {
namespace {

constexpr int kWorldIndex = 0;

// These two rewards concern no single ride; any other is not offered without one.
bool NeedsTarget(FloatingChestBoxOrder::Reward reward) {
    return reward != FloatingChestBoxOrder::Reward::softCurrency &&
           reward != FloatingChestBoxOrder::Reward::speedBooster;
}

}  // namespace

void World::SetUpChests() {
    FloatingChestBoxPanel::onSuccess.Add(this, &World::OnFloatingChestBoxCollect);
    FloatingChestBoxPanel::onDiscard.Add(this, &World::OnFloatingChestBoxCollect);
    DebugPanel::onShowChest.Add(this, &World::AppearNewBox);
    TutorialManager::onTutorialEnd.Add(this, &World::AppearNewBox);
    // The timer alone: the time away may just have brought a chest, which must stay.
    TutorialManager::onTuturialDone.Add(this, [this] { Restart(chestRoutine, ShowChestWhenDue()); });

    for (int index = 0; const auto& box : floatingChestBoxes) {
        // The index identifies the box in the save, so reordering the list would tie saved chests
        // to other boxes.
        box->boxIndex = index++;
        box->GetObject().SetActive(false);
    }
}

// Makes the boxes match the save. A collected chest must be out of the save by the time this runs,
// or it is shown again.
void World::FloatingChestBoxInitialize() {
    for (const auto& box : floatingChestBoxes) {
        if (Saved().floatingChestBoxInventory.IsHadBox(kWorldIndex, box->boxIndex)) {
            box->Show();
        } else {
            box->GetObject().SetActive(false);
        }
    }
    Restart(chestRoutine, ShowChestWhenDue());
}

void World::OnFloatingChestBoxCollect() {
    // Cleared before the restart below, because the new routine tests the counter before its first
    // wait.
    Saved().floatingChestBoxTimePass = 0;
    ++Saved().floatingBoxRewardOrder;
    FloatingChestBoxInitialize();
}

engine::Routine World::ShowChestWhenDue() {
    co_await engine::Until([] { return !TutorialManager::inTutorial; });
    // A chest still waiting ends the routine; collecting or discarding it starts the next one.
    if (!Saved().floatingChestBoxInventory.data.empty()) co_return;
    while (Saved().floatingChestBoxTimePass < Tuning().floatingBoxAppearTimer) {
        co_await engine::Seconds(1);
        Saved().floatingChestBoxTimePass += 1;
    }
    AppearNewBox();
}

void World::AppearNewBox() {
    const auto box =
        std::ranges::find_if(floatingChestBoxes, [](const auto& each) { return !each->GetObject().IsActive(); });
    // With every box in use the count starts over, and the reward order stays where it was.
    if (box == floatingChestBoxes.end()) {
        engine::Log::Info("No free chest box left, reset timer");
        Saved().floatingChestBoxTimePass = 0;
        return;
    }
    const auto& rewards = Design().data.floatingChestBoxOrder.rewardOrder;
    if (rewards.empty()) return;

    int& order = Saved().floatingBoxRewardOrder;
    // Wrapped on use and not when advanced, which also covers a table that has become shorter:
    // with 5 rows, an order of 5 goes back to 0. As a reference, it corrects the save as well.
    if (order < 0 || order >= std::ssize(rewards)) order = 0;
    const auto& row = rewards[order];
    Saved().floatingChestBoxTimePass = 0;

    const auto target = NeedsTarget(row->reward) ? PickChestTarget() : nullptr;
    if (NeedsTarget(row->reward) && !target) return;
    (*box)->GetObject().SetActive(true);
    (*box)->InitializeBoostContent(row, target);
}

// Every built ride is offered once before any is offered again.
std::shared_ptr<StructuresData> World::PickChestTarget() const {
    std::vector<Structures*> built = GetWorldEarnAbleStructures();
    std::erase_if(built, [](const Structures* ride) { return ride->IsLock(); });
    // Without a built ride there is nothing to boost, and AppearNewBox then shows no chest.
    if (built.empty()) return nullptr;

    Floating_Chest_Box_Inventory& chests = Saved().floatingChestBoxInventory;
    // With rides A, B and C built and A already offered, B comes next and then C. After that none
    // is fresh, so the record is emptied and all three are open again.
    std::vector<Structures*> fresh = built;
    std::erase_if(fresh, [&](const Structures* ride) { return chests.HasStructureBoosted(ride->Uid()); });
    if (fresh.empty()) {
        chests.ClearBoostStructure();
        fresh = built;
    }

    // The last of the list, the best ride, is kept until it is the only one left.
    const Structures& chosen = *fresh[engine::Random::Range(0, static_cast<int>(fresh.size()) - 1)];
    // Recorded when offered, not when collected, so a discarded chest uses up the ride's turn too.
    chests.AddBoostStructure(chosen.Uid());
    return chosen.structuresData;
}

}  // namespace velmora
