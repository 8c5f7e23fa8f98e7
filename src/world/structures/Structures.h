#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/numbers/CurrencyType.h"
#include "core/numbers/SuperBigFloat.h"
#include "core/startup/GameController.h"
#include "platform/scene/Component.h"

namespace engine {
class Animator;
class Collider;
class Label;
struct AnimationClip;
}  // namespace engine

namespace velmora {

class CenterPointFocus;
class Condition;
class DebugTextWorldCanvas;
class LineRendererContainer;
class ManagerActor;
class PathLogic;
class Piers;
class PurchaseMe;
class Skins;
class SkinsData;
class Spawner;
class Structure_Manager_Effect;
class StructuresData;
class Structures_Base;
class UI_Process;
class UpgradeButton;
class Visitor;
class World;

// Everything built that guests use: rides, piers, bridges and facilities. It binds a design row to the scene and runs
// the cycle idle -> prepare -> action -> releaseVisitor. A guest is in at most one of the three queues and pays once,
// on taking a seat. The source is split by job: Queue, Run, Tickets, Purchase and Animation.
class Structures : public engine::Component {
public:
    enum class StructuresState { idle, prepare, action, releaseVisitor, none };
    using Seats = std::vector<engine::Ref<engine::Object>>;

    // Initialising a structure clears this event, so it refuses listeners until the world has spawned.
    static inline engine::Event<const SuperBigFloat&, Structures&, Visitor&> onReceiveTicketPrice{
        GameController::hasSpawnedWorld,
        "Structures::onReceiveTicketPrice is cleared as each structure initialises: subscribe to it on "
        "GameController::onWorldSpawned"};
    static inline engine::Event<engine::Vec3, const SuperBigFloat&> onReceiveGiftCoin;
    static inline engine::Event<const std::string&> onFullCapacity, onPurchaseSuccess, onFreeStructureBuilt;
    static inline engine::Event<> onFullCapacityTutorial, onFullQueueForTutorial, onReleaseVisitor;
    static inline engine::Event<> onHardCurrencyGained, onEventCurrencyGained;
    static inline engine::Event<Structures&> onStartPlay;
    static inline engine::Event<engine::Object&, StructuresData&> onTap;
    static inline engine::Event<CenterPointFocus&> onStructureUnlock;
    // Screen position, amount, currency, doubled, particle count.
    static inline engine::Event<engine::Vec3, const SuperBigFloat&, CurrencyType, bool, int> onRewardSendPosition;

    engine::Event<> onIdle, onPrepare, onAction, onRelease, onBoost, onFinishBoost;

    // Wired by the scene. `mainObject`, `condition` and `structures_Base` are required, the rest optional.
    std::shared_ptr<StructuresData> structuresData;
    bool isUnlockedAtStart = false;
    engine::Ref<Spawner> spawner;
    engine::Ref<engine::Object> mainObject, objInactive, objPathActive;
    engine::Ref<engine::Object> giftObject, giftObjectPos, objFocusPoint, transactionPosition;
    engine::Ref<Condition> condition;
    engine::Ref<Structures_Base> structures_Base;
    engine::Ref<PurchaseMe> purchaseMe;
    engine::Ref<Skins> skins;
    engine::Ref<UI_Process> uiProcess;
    engine::Ref<engine::Label> queueFloorText;
    engine::Ref<engine::Collider> tapBoostCollider;
    engine::Ref<DebugTextWorldCanvas> debugText;
    engine::Ref<CenterPointFocus> centerPointFocus;
    engine::Ref<ManagerActor> manager;
    engine::Ref<Structure_Manager_Effect> manager_effect;
    std::vector<engine::Ref<PathLogic>> queuePaths;  // front first
    std::vector<engine::Ref<PathLogic>> queuePathsOut;
    engine::Ref<PathLogic> reservePath;

    // Taken over from the skin model.
    Seats seatsForCapacity, playingSeats, secondPlayingSeats;
    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<engine::Animator>> altAnimators;
    std::shared_ptr<const engine::AnimationClip> animationClip;
    engine::Ref<LineRendererContainer> lineRendererContainer;

    engine::Ref<World> world;
    std::vector<engine::Ref<Visitor>> playingQueue;  // the riders, in boarding order
    bool isBoosting = false;
    float boostMultiplier = 0;
    bool startedByManager = false;
    float lastAnimationKeyFrame = -1;  // -1 until the skin picker focuses this structure

    // Reports back at once; the looks and seats follow when the skin has loaded.
    virtual void Initialize(const std::function<void()>& callback);
    const std::string& Uid() const;
    bool IsLock() const;
    bool IsManagerHired() const;
    bool IsReadyToBuy() const { return isReadyToBuy; }

    // Queue and boarding.
    // Answering false admits the guest.
    virtual bool IsNotEnterable(int team, Visitor* visitor);
    virtual bool IsFull() const;
    virtual void PrespawnVisitorInto(Piers& home);
    virtual void ReachEndPositionPathLogic(Visitor&) {}
    void ForceRunQueueFromQueuePath(Visitor& visitor);
    int QueueLeft() const;
    bool QueueFull() const { return QueueLeft() <= 0; }
    bool IsReadyToConsume() const;

    // The run.
    virtual void TapBoost(bool isNotStructures);
    virtual void Tap();
    virtual void TappedByManager();
    void TappedByManagerCheck();
    StructuresState GetStructuresState() const { return structuresState; }
    bool IsPrepare() const { return structuresState == StructuresState::prepare; }
    bool IsIdleOrPrepare() const { return structuresState == StructuresState::idle || IsPrepare(); }
    bool IsRunning() const {
        return structuresState == StructuresState::action || structuresState == StructuresState::releaseVisitor;
    }
    void SetState(StructuresState state);
    void StopPlayRoutine() { Stop(playRoutine); }
    void StopPrepareRoutine() { Stop(prepareRoutine); }
    // The manager's speed skill plus the speed booster; 0 when neither applies.
    float CalculateSpeedBonus() const;
    // How fast the run's clock goes: the speed bonus, but at least 1.
    float RunSpeed() const;

    // Tickets and gifts.
    void ReceiveTicketPrice(SuperBigFloat amount, Visitor& visitor);
    SuperBigFloat GetStructuresDurationPerMin() const;  // guests served per minute
    SuperBigFloat GetStructuresEarningPerMin(bool dontCountCoin) const;
    bool IsGiftAvailable() const { return freeCoinMultiplier > 0; }
    void FreeGiftReady();
    void StartFreeStructureEarningTimer();
    void StopFreeStructureEarningTimer() { Stop(giftRoutine); }

    // Purchase, upgrade and looks.
    // The build price while locked, else the next level's; ask only below the last level.
    SuperBigFloat m_NextLevelUpgradeCost() const;
    void SuccessPurchase();
    void Upgrading(engine::Vec3 rewardPos, UpgradeButton* upgradeButton);
    void ReSyncUnlock();
    virtual void LevelCheckingVisualize();
    virtual void RefreshSeatsByCapacity();
    void RefreshBaseBySkins();

    // The skin picker.
    virtual void OnFocusWhileSkinsSelected(bool isOn, bool isExitSkinsSelect);
    void TurnOffAllLineRenderer();
    void ForceTurnOffLineRenderer() { TurnOffAllLineRenderer(); }

protected:
    void Awake() override;
    void Update() override;

    virtual void UpdatePerSecond() {}
    virtual void SubscribeBoosterEvent();
    virtual void ResetValue();
    virtual void SetStructuresData();
    virtual void Upgrade_Manager_onManagerBought();
    virtual void OnBoosterBoostEvent(float power, bool isOn, float timer);
    virtual void OnTapToStart() {}
    // Seats and charges the rider who has just joined `playingQueue`.
    virtual void AssignPlayingQueueToSeat();
    virtual engine::Routine PlayRoutine();
    virtual void SetAnimationState(bool isOn);
    virtual void SetAnimatorSpeed(float speed);
    virtual void ForcePauseAnimation(bool isPause);
    virtual void SetAnimationAfterChangedSkins(float animationKeyFrame);

    void InitializeManager();
    void CurrentSeatChanges();
    void StartPlayRoutine();
    void SeatRiders(const Seats& seats);
    void RefreshAnimationSpeed();
    // The riders that make a run count as full: the seats, or the queue's length when that is less.
    int FullCount() const;
    // The playback speed at which one play of the clip lasts one unhurried run.
    float ClipSpeed() const;

    bool isAnimationOn = false;

private:
    // The uid of the structure that this one is built together with; empty for none.
    const std::string& ComesWith() const;
    void SkinChangeCallback();
    void OnDebugTextStateChanged(bool isHide);

    void VisitorCheck(Visitor& visitor);
    void HideInVirtualQueue(Visitor& visitor);
    void MoveLineUp();
    bool HasFrontArrived() const;
    bool HasFreeSeat() const;
    bool CanBoard() const { return !IsRunning() && HasFreeSeat(); }
    void Board(Visitor& visitor);
    // Riders beyond the last seat share the first; without seats they stand on the structure itself.
    engine::Object& SeatAt(const Seats& seats, size_t index) const;
    void RunQueue();
    engine::Routine QueueWaitingRoutine();
    void RefreshQueueText();

    void StartUnlessRunning();
    engine::Routine PrepareRoutine();
    engine::Routine ReleasingSeatRoutine();
    void ReleaseFirstRider();
    void RefreshReadyBar();

    void ShowBonus(const SuperBigFloat& amount, CurrencyType currency, const engine::Event<>& behindPanel) const;
    engine::Vec3 ScreenPosition() const;
    engine::Routine FreeStructureEarningTimer();
    void RefreshGiftObject();
    void ClaimFreeGift();

    enum class Look { notPlaced, forSale, built };
    Look CurrentLook() const;
    void RefreshPriceTag();
    void OnPurchase();

    void ChangeSkin(const SkinsData& skin, float animationKeyFrame);
    void ShowRiderLines();
    void PlayAnimator(float keyFrame);
    std::vector<engine::Animator*> Animators() const;

    StructuresState structuresState = StructuresState::idle;
    std::vector<engine::Ref<Visitor>> physicalQueue;  // in the lane, front first
    std::vector<engine::Ref<Visitor>> virtualQueue;   // hidden for want of a slot; they board first
    engine::RoutineHandle giftRoutine, queueWaitingRoutine, prepareRoutine, playRoutine, releaseRoutine;
    float updateTimer = 1;
    float freeCoinMultiplier = 0;  // of the waiting gift; 0 when none waits
    float lastKeyframe = 0;
    bool isReadyToBuy = false;
};

}  // namespace velmora
