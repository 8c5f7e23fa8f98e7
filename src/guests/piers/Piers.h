#pragma once

#include <cstdint>

#include "core/design/Delegates.h"
#include "world/structures/Structures.h"

namespace velmora {

class Boat;
class Piers_Event;

// The structure by which guests arrive and leave. Its "ride" is a boat service: a boat docks, its passengers are let
// onto the island one by one, the guests waiting to leave board, and the next boat is sent as it drives out. A guest
// leaves only by a pier of its own team. The source is split by job: Boats, Guests and Ad.
class Piers : public Structures {
public:
    static inline engine::Event<Piers&> onTapAdPier;  // on a tap on any pier
    static inline engine::Event<> onTapTutorial;
    static inline Delegates::LongArg onAdPierTimerRefresh;  // seconds left of the ad window
    static inline engine::Event<> onAdPierReset;
    // True when the guest steps onto the island, false when it reaches the pier to leave.
    static inline engine::Event<Visitor&, bool> onTransferVisitor;
    static inline engine::Event<engine::Object&> onBoatSpawn;
    static inline engine::Event<float> onPiersTapAllVisitor, onPiersTapAllBoat;  // a speed bonus
    engine::Event<float> onPiersTap;

    // Wired by the scene.
    engine::Ref<Piers_Event> piers_Event;
    int spawnTeam = 0;
    bool isPremium = false;
    engine::Ref<PathLogic> leavePathLogic;  // leads into `queuePathsOut`
    engine::Ref<PathLogic> jumpPathLogic;
    engine::Ref<PathLogic> boatStartPath;
    std::vector<engine::Ref<PathLogic>> pathLogicsBoatSpawnCalculate;  // from the start to the dock
    engine::Ref<engine::Object> adIcon;

    engine::Ref<Boat> boat;       // docked, or expected next
    bool isReadyToStart = false;  // the next boat waits for a tap
    int extraAdVisitors = 0;      // what the next video adds

    void Initialize(const std::function<void()>& callback) override;
    void LevelCheckingVisualize() override;
    void RefreshSeatsByCapacity() override {}
    bool IsNotEnterable(int team, Visitor*) override { return team != spawnTeam; }
    void TapBoost(bool isTapFromBoat) override;
    void Tap() override;
    SuperBigFloat GetPiersVisitorPerMin() const;
    SuperBigFloat GetPiersEarningPerMin(bool dontCountBooster) const;
    void DestroyAllBoatAndVisitor();

    // Boats.
    void SpawnNextBoat();
    // Replaces every boat on the route with one at that distance along it.
    void SpawnBoatAtDistance(float distance, bool isNoRespawn);
    // An extra boat, which sends no successor.
    void SpawnMoreBoat();
    void RemoveBoatsFromPiers(Boat& leaving);
    void SetAllBoatPauseState(bool isPause);
    bool IsHadBoatInNextPathLogic(const Boat& asking) const;
    void UnpauseBoatsBehind(const Boat& moving);
    // Hands the pier and its bar to the boat behind the current one.
    void CalculateUIProcessFromNearestBoat();

    // Guests.
    void AddVisitorAmount(bool isVIP);
    void AddSendVisitorAmount(int amount) { sendVisitorAmount = amount; }
    // Counted off the boat but not on the island yet.
    int WaitingToLand() const { return waitingForSpawnVisitorAmount; }
    void PrewarmSpawn(PathLogic& prewarmPathLogic);
    void ReachEndPositionPathLogic(Visitor& visitor) override;
    // One step of boarding; true when it took a guest aboard.
    bool IsVisitorLeavable();
    void FirstVisitorRecheckPath();
    bool IsHadLeavingQueue() const { return !visitorsLeaveVirtual.empty() || !visitorsLeavePhysical.empty(); }
    bool IsVirtualLeavingVisitor(const Visitor& visitor) const;
    bool IsFirstVisitor(const Visitor& visitor) const;
    bool IsCurrentPathOverThanTarget(const PathLogic* currentP, const PathLogic* targetP) const;
    void VisitorPay(Visitor& visitor);

    // The ad pier, whose boats carry the guests bought with videos until the ad window ends.
    bool IsAdPier() const;
    bool IsAdAvailable() const { return IsAdPier() && !IsAdPierFull(); }
    bool IsAdPierFull() const;
    void RefreshAdState();
    void RandomizeVisitor();
    void OnFireBoat(Piers& pier);

private:
    struct BoatOrder {
        bool isForceSpawn = false;
        float spawnDistance = 0;
        bool isNoRespawnBoatWhenExitPiers = false;
    };

    void UpdatePerSecond() override { RefreshAdState(); }
    void SubscribeBoosterEvent() override;
    void ResetValue() override;
    void SetStructuresData() override;
    void Upgrade_Manager_onManagerBought() override;
    void OnBoosterBoostEvent(float power, bool isOn, float timer) override;
    void OnTapToStart() override;
    void AssignPlayingQueueToSeat() override;
    void UpdateReadyBar(int count, int capacity);
    bool IsAdPierWithoutGuests() const;

    void StartSpawnBoat();
    void OrderBoat(BoatOrder order);
    engine::Routine SpawnBoatRoutine(BoatOrder order);
    Boat& ChooseBoat();
    void Launch(Boat& launched, BoatOrder order);
    void OnBoatReachPiersCallback(Boat& arrived);
    void RestartBar(float distanceCovered);
    float TripSeconds() const;
    float RouteLength() const { return RouteLengthBefore(pathLogicsBoatSpawnCalculate.size()); }
    float RouteLengthBefore(size_t segment) const;

    void StartTransferVisitor();
    engine::Routine TransferVisitorFromBoatToPiersBridge();
    engine::Routine TransferVisitorFromPiersToFirstPath();
    engine::Routine TransferVisitorFromPiersToPiersBridge();
    void LandVisitor();
    void LetOntoIsland(Visitor& visitor);
    void CallNextLeaver();
    void AssignLeavingSlots();
    void TakeAboard(Visitor& visitor);

    bool isBoatSpawn = false;
    bool isTapToStart = false;
    bool isFirstTutorialBoat = false;      // the tap came while the tutorial waited for its very first one
    bool isRandomSpawn = false;            // until it is set, a boat is dropped somewhere along the route
    std::vector<engine::Ref<Boat>> boats;  // on the route, in the order sent
    engine::RoutineHandle spawnBoatRoutine;
    float boatBoostMultiplier = 0;
    float visitorBoostMultiplier = 0;

    bool isVisitorSpawn = false;
    int waitingForSpawnVisitorAmount = 0;
    int waitingForSpawnVIPVisitorAmount = 0;  // of those
    int sendVisitorAmount = 0;                // still aboard
    std::vector<engine::Ref<Visitor>> queuingToEnterIsland;
    std::vector<engine::Ref<Visitor>> visitorsLeaveVirtual;   // hidden until the leaving line has room
    std::vector<engine::Ref<Visitor>> visitorsLeavePhysical;  // guest i makes for slot i of `queuePathsOut`
    engine::RoutineHandle landingRoutine, releaseSeatedRoutine, leavingRoutine;
};

}  // namespace velmora
