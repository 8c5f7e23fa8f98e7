/*
 * Turns game events into achievement progress along two paths. Taps, boosters and chests go
 * through CountStep, which keeps its counters in the save and measures them against the design's
 * target. Rides go through OnRideBuilt, which keeps no count and reports 100 percent at once. Both
 * end in Report, and Awake ties each event to its path.
 */
#include "progression/achievements/Achievements_Controller.h"

#include "core/design/Database.h"
#include "core/design/Uids.h"
#include "core/save/PlayerSave.h"
#include "platform/storage/Settings.h"
#include "rewards/lootbox/LootBoxPanel.h"
#include "social/games/GooglePlayGameServiceUtilities.h"
#include "world/structures/Structures.h"
#include "world/structures/StructuresData.h"
#include "world/taps/Tap.h"

namespace velmora {
namespace {

using Inventory = AchievementsInventory;

struct RideAchievement {
    std::string_view uid;
    const char* eventName;
};

constexpr RideAchievement kRides[] = {
    {"ST00", "BuildPlaneRide"},     {"ST01", "BuildDropTower"},  {"ST02", "BuildFerrisWheel"},
    {"ST03", "BuildRollerCoaster"}, {"ST04", "BuildSkyswinger"}, {"ST05", "BuildFortuneTeller"},
    {"ST06", "BuildBungeeJump"},
};

// Ties a design row to its counter and flag through member pointers, so that one CountStep serves
// all four.
struct Counter {
    std::string_view designName;
    const char* eventName;
    int Inventory::* times;
    bool Inventory::* isComplete;
};

constexpr Counter kEmojiTaps{"Tap on Emojis", "TapOnEmojis", &Inventory::tapNormalEmojisTimes,
                             &Inventory::isTapNormalEmojisComplete};
constexpr Counter kRideTaps{"Tap on Rides", "TapOnRides", &Inventory::tapStructuresTimes,
                            &Inventory::isTapStructuresComplete};
constexpr Counter kBoosters{"Use a Booster", "UseCoinBooster", &Inventory::useBoosterTimes,
                            &Inventory::isUseBoosterComplete};
constexpr Counter kChests{"Open a Chest", "OpenChest", &Inventory::openLootBoxTimes, &Inventory::isOpenLootBoxComplete};

// The event name doubles as the settings key: "OpenChest" reads
// gamesService.achievementIds.OpenChest.
void Report(std::string_view eventName, float percent) {
    const std::string id = engine::Settings::Text(fmt::format("gamesService.achievementIds.{}", eventName));
    GooglePlayGameServiceUtilities::DoUnlockAchievements(id, percent);
}

// Once the flag is set, nothing more is counted, announced or reported. Without a design row the
// step is still counted, but goes no further.
void CountStep(const Counter& counter) {
    Inventory& inventory = Saved().achievementsInventory;
    if (inventory.*counter.isComplete) return;
    const auto times = static_cast<float>(++(inventory.*counter.times));
    const auto row = Design().data.achievements.GetData(counter.designName);
    if (!row) return;

    // With an Amount of 50, the tenth step gives 10 / 50 * 100 = 20. The step that reaches 50
    // raises the generate event first, then the complete event, both with 100.
    const float percent = times / row->Amount * 100;
    Achievements_Controller::onAchievementEventGenerate(counter.eventName, "", percent);
    if (times >= row->Amount) {
        inventory.*counter.isComplete = true;
        Achievements_Controller::onAchievementEventComplete(counter.eventName, "", percent);
    }
    Report(counter.eventName, percent);
}

// A uid outside kRides is ignored. Re-syncs call this again for rides already reported, so
// raisesEvents keeps them from announcing the same ride to analytics each time.
void OnRideBuilt(std::string_view uid, bool raisesEvents) {
    const RideAchievement* ride = std::ranges::find(kRides, uid, &RideAchievement::uid);
    if (ride == std::end(kRides)) return;
    Report(ride->eventName, 100);
    if (!raisesEvents) return;
    Achievements_Controller::onAchievementEventGenerate(ride->eventName, "", 1);
    Achievements_Controller::onAchievementEventComplete(ride->eventName, "", 1);
}

}  // namespace

void Achievements_Controller::Awake() {
    Tap::onEmojiTap.Add(this, [] { CountStep(kEmojiTaps); });
    Structures::onTap.Add(this, [] { CountStep(kRideTaps); });
    CoinBoosterInventory::onCoinBoosterGot.Add(this, [] { CountStep(kBoosters); });
    LootBoxPanel::onSuccess.Add(this, [] { CountStep(kChests); });

    StructuresData::onUnlock.Add(this, [](const std::string& uid) { OnRideBuilt(uid, true); });
    // The first ride is never built in play, so a new player's first re-sync stands in for that.
    StructuresData::onUnlockAchievementsCheck.Add(
        this, [](const std::string& uid) { OnRideBuilt(uid, uid == uids::kFirstRide && Saved().sessionCount == 0); });
}

}  // namespace velmora
