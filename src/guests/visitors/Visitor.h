#pragma once

#include "platform/motion/BezierPath.h"
#include "platform/motion/Curve.h"
#include "platform/scene/Component.h"
#include "platform/scene/Roster.h"

namespace engine {
class Particles;
}

namespace velmora {

class DebugTextWorldCanvas;
class GuestEmojiController;
class Monorail_Queue;
class PathLogic;
class Piers;
class Structures;

// One guest. It decides only how far to walk, when to halt in a queue and which bubble it carries; rides, piers and the
// monorail move it between their queues and seats. Guests are pooled, and `EntitySystem` walks them all each frame.
class Visitor : public engine::Component {
public:
    enum class VisitorState { none, move, queue, prepare, action };

    // The height and squash of one hop. The whole crowd shares one, which keeps it in the cache.
    struct Hop {
        engine::Curve animPositionY, animScaleXZ, animScaleY;
        float animDuration = 1;
    };

    // As a distance along a segment: the point nearest to where the guest stands.
    static constexpr float kNearestPoint = -1;

    static inline engine::Roster<Visitor> all;
    static inline engine::Event<engine::Object&> onSpawned, onEnterFacility, onExitFacility;
    // A bubble was lost because its guest went home.
    static inline engine::Event<> onRewardedVideoEmojiDisappear, onHeartEmojiDisappear, onEventEmojiDisappear;

    bool isActive = false;  // only live guests walk and hop
    bool isUsingStructure = false;
    bool isQueuingMovement = false;  // may walk although a structure holds it
    bool isPauseMovement = false;
    bool isPauseAnimation = false;  // takes effect when the current bounce has landed
    bool IsDelayQueuing = false;
    bool isVIPVisitor = false;
    bool isFacebookVisitor = false;
    bool isClaimVIPReward = false;
    bool isRewardedVideoEmojiShow = false, isHeartEmojiShow = false, isEventEmojiShow = false, isMadEmojiShow = false;
    int spawnTeam = 0;
    int finishStructuresCount = 0;
    float distanceTravelled = 0;
    engine::Ref<PathLogic> pathLogic;       // none while seated or parked
    engine::Ref<PathLogic> queuePathLogic;  // the slot it is making for
    engine::Ref<Structures> structures;     // in use, or last used
    engine::Ref<Piers> piers;               // home: it leaves by this pier
    engine::Ref<Monorail_Queue> monorail_Queue;

    // Wired by the template.
    engine::Ref<engine::Object> model;  // the node that hops; the look hangs under it
    engine::Ref<engine::Object> shadow;
    engine::Ref<engine::Particles> spawnParticle;
    engine::Ref<DebugTextWorldCanvas> debugText;
    engine::Ref<GuestEmojiController> emojiController;
    std::shared_ptr<const Hop> hop;
    float shadowDynamicSizeScale = 2;
    engine::EndOfPathInstruction endOfPathInstruction = engine::EndOfPathInstruction::Stop;
    // Kept by the spawner and the piers, so that every step of the walk asks them in constant time.
    bool isParkedInPool = false;
    const Piers* hiddenInLeavingLineOf = nullptr;

    engine::Event<> onMove, onQueue, onPrepare, onAction, onSpawnAtPier, onEnterStructure, onExitStructure;
    engine::Event<> onBoost, onFinishBoost;

    // Starts a new visit for a guest fresh from the pool: live, shown and free to walk from the start of `path`.
    void BeginVisit(PathLogic& path, Piers& home);
    void Initialize();
    // A null path or home keeps the present one.
    void SetActive(bool isOn, PathLogic* path = nullptr, Piers* home = nullptr, float distance = kNearestPoint);
    void SetModelActive(bool isOn, float distance = kNearestPoint, bool isFromSkinsSelect = false);
    void SetModel(engine::ObjectPtr look);
    bool IsModelShown() const { return objModel && objModel->IsActiveSelf(); }
    // Puts the guest at the start of its segment, or of the structure's exit when it is released without one.
    void SetUsingStructure(bool isUsing, Structures& structure);
    void SetPiersEvent(bool isAdd);
    bool IsInPool() const;

    VisitorState GetVisitorState() const { return visitorState; }
    void SetState(VisitorState state);
    void TriggerSpawnAtPierEvent();
    void TriggerEnterStructureEvent();
    void TriggerExitStructureEvent();
    void OnBoosterBoostEvent(float multiplier, bool isOn, float timer);

    // The walk.
    void EntityUpdate();
    void UpdatePosition();
    float Speed() const;
    void SetPaused(bool isPaused) { isPauseMovement = isPauseAnimation = isPaused; }
    bool IsReachPathLogicDistance() const;
    void ClearPathLogic();
    void SetPathLogicToPreviousPath();
    void RandomDistance();
    // Starts the current segment from its beginning.
    void OnPathChanged();
    // Halts the guest when it has reached its slot, and lets it walk on otherwise.
    void IsQueuePathExact();
    void CompleteQueuePathLogic();

    // The hop.
    void ResetAnimation();
    void RandomAnimation();
    void FitShadowToHop();

    // Bubbles.
    bool isAnyEmojiShow() const { return isRewardedVideoEmojiShow || isHeartEmojiShow || isMadEmojiShow; }
    void AddHeart();
    void AddAngry();
    void AddVIPEmoji();
    void AddRewardedVideo();
    void RefreshVIPEmoji();
    void ResetEmojiVariable();
    void SetEmojiActive(bool isOn);

private:
    void Awake() override;
    void OnEnable() override { all.Add(*this); }
    void OnDisable() override { all.Remove(*this); }
    void OnDebugTextStateChanged(bool isHide);
    void OnPiersTap(float boostSpeed) { piersTapBoostMultiplier = boostSpeed; }
    void LeavePaths();
    void PlaySpawnParticle();

    void SwitchPath();
    void UpdatePosAndRotByPathLogic();
    void SetDistance(float distance);
    bool IsHeldStill() const { return isUsingStructure && !isQueuingMovement; }
    bool IsUsingHomePier() const;
    bool HasReachedSlot();
    void UpdateAnimation();

    VisitorState visitorState = VisitorState::none;
    engine::Ref<engine::Object> objModel;
    engine::Ref<PathLogic> previousPathLogic;
    float animationTime = 0;
    float leftAnimationTime = 0;  // until the bounce lands
    float modelStartY = 0;
    float shadowOriWidth = 0;
    float boostMultiplier = 0;
    float piersTapBoostMultiplier = 0;
    bool isBoosting = false;
    bool updatePausingAnimation = false;  // the hop is still playing
    bool isLastActive = false;            // what the skin picker restores
};

}  // namespace velmora
