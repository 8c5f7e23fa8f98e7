#pragma once

#include <string>
#include <vector>

#include "core/numbers/SuperBigFloat.h"
#include "platform/scene/Component.h"

namespace velmora {

class Bridge;
class CenterPointFocus;
class Floating_Chest_Box;
class Island;
class Piers;
class Structures;
class StructuresData;
class Visitor;

// The root of the park, handed to everybody by `GameController::onWorldSpawned`. It knows the islands and the idle
// rate, and runs the park's timers, whose counters live in the save so that they survive a restart.
class World : public engine::Component {
public:
    static inline engine::Event<> onQuestDelayDone, onInviteFriendsCooldownFinished;
    static inline engine::Event<int, float> onEventFreeLolipopCooldownCount;  // shop item id, seconds left

    int maximumVisitor = 0;
    int currentVisitor = 0;  // kept by the boats
    std::vector<engine::Ref<Island>> islands;
    std::vector<engine::Ref<Piers>> piers;
    std::vector<engine::Ref<Bridge>> bridges;
    std::vector<engine::Ref<CenterPointFocus>> allCenterPointFocus;  // one per island
    std::vector<engine::Ref<Floating_Chest_Box>> floatingChestBoxes;

    // Coins per second: the unit of every idle reward.
    SuperBigFloat GetIdleEarning(bool isUseMultiplier) const;
    SuperBigFloat GetIdleEarningNoBooster() const;

    std::vector<Structures*> GetWorldStructures() const;
    std::vector<Structures*> GetWorldEarnAbleStructures() const;
    // The skin uids of the structures that offer no choice of skin.
    std::vector<std::string> GetNonSkinsStructures() const;

    void DestroyAllBoatAndVisitor();
    void AddAllCenterPoint();
    void RefreshCenterPoint(int index);

    // Each starts one timer afresh.
    void OneSecondRoutineInitialize();
    void HeartEmojiInitialize();
    void RewardedVideoEmojiInitialize();
    void EventEmojiInitialize();
    void FloatingChestBoxInitialize();
    void EventFreeLolipopInitialize();
    void QuestDelayInitialize();
    void InviteFriendsInitialize();

private:
    struct EmojiKind;
    struct EmojiTimer {
        engine::RoutineHandle routine;
        engine::Ref<Visitor> current;
    };

    void Awake() override;
    void SubscribeBoatCommands();
    void SetUpTimers();
    void SetUpChests();
    void OnTransferVisitor(Visitor& visitor, bool isEnterIsland);
    SuperBigFloat EarningPerSecond(bool dontCountBooster) const;

    engine::Routine OneSecondClock();
    engine::Routine ShowEmojiWhenDue(const EmojiKind* kind, EmojiTimer* timer);
    bool TryShowEmoji(const EmojiKind& kind, EmojiTimer& timer);
    engine::Routine ShowChestWhenDue();
    engine::Routine CountFreeLolipop();
    engine::Routine CountQuestDelay();
    engine::Routine WatchInviteCooldown();
    void CalculateOfflineTime(float secPass);

    void OnFloatingChestBoxCollect();
    void AppearNewBox();
    std::shared_ptr<StructuresData> PickChestTarget() const;

    int lastestUnlockIndex = -1;
    std::vector<engine::Ref<Visitor>> visitorAvailableToAddSpecialEmoji;
    EmojiTimer heartTimer, videoTimer, eventTimer;
    engine::RoutineHandle clockRoutine, chestRoutine, lolipopRoutine, questDelayRoutine, inviteRoutine;
};

}  // namespace velmora
