/*
 * Moves a guest along its chain of path segments, halts it at its queue slot and plays its hop.
 * Each update adds to distanceTravelled; past the segment's end SwitchPath asks the path for the
 * next one, and a guest in a queue is then checked against queuePathLogic to see whether it must
 * halt. Walking and hopping pause separately, so a guest that stops in mid-air still finishes its
 * bounce.
 */
#include "core/Data.h"
#include "guests/boats/Boat.h"
#include "guests/monorail/Monorail_Queue.h"
#include "guests/paths/PathLogic.h"
#include "guests/piers/Piers.h"
#include "guests/visitors/Visitor.h"
#include "platform/host/Random.h"
#include "progression/skins/SkinsPanel.h"

namespace velmora {
namespace {

constexpr float kLandingTime = 0.15f;  // the point of the hop cycle at which the guest is back on the ground
constexpr float kShadowWidth = 1.5f;

}  // namespace

void Visitor::EntityUpdate() {
    UpdatePosition();
    UpdateAnimation();
}

// The booster multiplies the base speed and the pier tap is added afterwards: base 2, booster 3
// and tap 1 give 7. A negative tap value counts as 0, and a delayed guest gets 0 whatever its
// boosts.
float Visitor::Speed() const {
    if (IsDelayQueuing || SkinsPanel::IsSkinsSelecting()) return 0;
    float speed = isVIPVisitor ? Tuning().eventVisitorSpeed : Tuning().visitorSpeed;
    if (isBoosting) speed *= boostMultiplier;
    return std::max(0.f, speed + std::max(0.f, piersTapBoostMultiplier));
}

void Visitor::UpdatePosition() {
    if (isPauseMovement || !pathLogic || IsHeldStill()) return;
    distanceTravelled += Speed() * engine::Time::Delta();
    // At the end of a segment, a guest in the pool or in its pier's virtual leaving line stays
    // where it is and asks for no next path.
    if (!IsReachPathLogicDistance()) {
        UpdatePosAndRotByPathLogic();
    } else if (!IsInPool() && !(piers && piers->IsVirtualLeavingVisitor(*this))) {
        SwitchPath();
    }
}

bool Visitor::IsReachPathLogicDistance() const {
    return distanceTravelled > pathLogic->Path.Length();
}

void Visitor::SwitchPath() {
    previousPathLogic = pathLogic;
    pathLogic = pathLogic->ReturnPath(*this);
    if (isQueuingMovement) IsQueuePathExact();
    // UpdatePosition has already turned away held guests, so this catches one that became held
    // during the steps above.
    if (IsHeldStill()) return;
    if (pathLogic) {
        OnPathChanged();
    } else {
        // Unlike SetActive this leaves the remembered visibility alone: a guest waiting at a door is still to be seen.
        isActive = false;
    }
}

void Visitor::OnPathChanged() {
    if (isQueuingMovement && structures && !structures->IsReadyToConsume()) IsQueuePathExact();
    // Any overshoot is dropped: a guest at 10.3 on a segment of length 10 starts the next one at
    // 0.
    distanceTravelled = 0;
    UpdatePosAndRotByPathLogic();
}

void Visitor::UpdatePosAndRotByPathLogic() {
    const PathLogic& path = *pathLogic;
    // distanceTravelled grows in the walking direction even on a reversed path: 3 travelled on a
    // length of 10 is sampled at 7.
    const float distance = path.isReverse ? path.Length() - distanceTravelled : distanceTravelled;
    const auto pose = path.Path.PoseAt(distance, endOfPathInstruction);
    GetObject().SetPosition(pose.position);
    GetObject().SetRotation(pose.rotation);
}

void Visitor::SetDistance(float distance) {
    if (distance >= 0) {
        distanceTravelled = distance;
    } else if (pathLogic) {
        const float along = pathLogic->Path.ClosestDistance(GetObject().Position());
        // The reverse of the conversion in UpdatePosAndRotByPathLogic, so a guest set to its
        // nearest point does not jump to the other end.
        distanceTravelled = pathLogic->isReverse ? pathLogic->Length() - along : along;
    }
}

void Visitor::RandomDistance() {
    distanceTravelled = engine::Random::Range(0.f, pathLogic->Length());
    UpdatePosAndRotByPathLogic();
}

void Visitor::ClearPathLogic() {
    pathLogic = previousPathLogic = queuePathLogic = nullptr;
}

void Visitor::SetPathLogicToPreviousPath() {
    if (!pathLogic) pathLogic = previousPathLogic;
    if (!pathLogic) return;
    isQueuingMovement = true;
    SetPaused(false);
}

bool Visitor::IsUsingHomePier() const {
    return piers && structures == piers.Get();
}

void Visitor::IsQueuePathExact() {
    // Without a target slot the pause flags stay as they are.
    if (queuePathLogic) SetPaused(HasReachedSlot());
}

bool Visitor::HasReachedSlot() {
    const PathLogic* path = pathLogic.Get();
    const PathLogic* slot = queuePathLogic.Get();
    // A guest already beyond its slot, as when the target moved back, counts as arrived. The first
    // in line is exempt here and in the monorail check below.
    if (path && IsUsingHomePier() && !piers->IsFirstVisitor(*this) && piers->IsCurrentPathOverThanTarget(path, slot)) {
        return true;
    }
    if (path && monorail_Queue && !monorail_Queue->IsFirstVisitor(*this) &&
        monorail_Queue->IsCurrentPathOverThanTarget(path, slot)) {
        return true;
    }
    // A ride's front slot leads to itself. Told to walk again, its guest must get to the end once more: a ride boards
    // only a guest who has arrived, so one halted on the way there would block the queue for good.
    const bool isWalkingItAgain = isQueuingMovement && path == slot;
    // SwitchPath stores the segment just finished as the previous one, so a match means the slot
    // was walked to its end.
    if (previousPathLogic == slot && !isWalkingItAgain) return true;
    return path && path->isEndQueuePath && path->IsNextPathIsJumpPath();
}

void Visitor::CompleteQueuePathLogic() {
    const bool isAtHome = IsUsingHomePier();
    const bool isAtRide = structures && !isAtHome;
    const bool isBeforeJump = pathLogic && pathLogic->IsNextPathIsJumpPath();
    const bool hasMissedBoat = piers && piers->boat && piers->boat->GetBoatState() != Boat::BoatState::getVisitor;
    // With a path, the hop stops before a jump or at a ride; without one, it stops when the home
    // boat is not taking visitors.
    if (pathLogic ? isBeforeJump || isAtRide : hasMissedBoat) isPauseAnimation = true;
    isQueuingMovement = false;
    if (!pathLogic) return;

    if (isAtRide && !pathLogic->isEndPath) {
        structures->ForceRunQueueFromQueuePath(*this);
    } else if (isAtHome && pathLogic->isEndQueuePath && !isBeforeJump) {
        piers->VisitorPay(*this);
    }
}

void Visitor::UpdateAnimation() {
    if (SkinsPanel::IsSkinsSelecting() || !Tuning().isUseVisitorAnimation) return;
    const auto& [animPositionY, animScaleXZ, animScaleY, animDuration] = *hop;
    if (!isPauseAnimation) {
        updatePausingAnimation = true;
        // Time until the next landing, refreshed while the hop runs freely and counted down once
        // it is paused. With a duration of 1, a guest at 0.4 has 0.15 - 0.4 + 1 = 0.75 left, and
        // one at 0.1 has 0.05.
        leftAnimationTime = kLandingTime - animationTime + (animationTime > kLandingTime ? animDuration : 0);
    }
    if (!updatePausingAnimation) return;

    const float time = animationTime * animDuration;
    const float width = animScaleXZ(time);
    engine::Object& node = *model;
    node.SetLocalPosition({node.LocalPosition().x, animPositionY(time), node.LocalPosition().z});
    node.SetLocalScale({width, animScaleY(time), width});

    float rate = boostMultiplier > 0 ? boostMultiplier : 1;
    if (piersTapBoostMultiplier > 0) rate += Tuning().verticalVisitorTapBoost;
    const float step = rate * engine::Time::Delta();
    animationTime += step;
    // The remainder is kept, so the cycle does not lose time when it wraps: with a duration of 1,
    // 1.02 becomes 0.02.
    if (animationTime > animDuration) animationTime = std::fmod(animationTime, animDuration);
    leftAnimationTime -= step;
    if (isPauseAnimation && leftAnimationTime <= 0) updatePausingAnimation = false;
}

void Visitor::ResetAnimation() {
    model->SetLocalPosition({model->LocalPosition().x, modelStartY, model->LocalPosition().z});
    model->SetLocalScale(1);
    shadow->SetLocalScale({kShadowWidth, kShadowWidth, 1});
    // Stops the bounce at once; if the animation is not paused, the next UpdateAnimation starts it
    // again.
    updatePausingAnimation = false;
}

void Visitor::RandomAnimation() {
    animationTime = engine::Random::Value();
}

void Visitor::FitShadowToHop() {
    // The shadow narrows as the guest rises: width 1.5, a rise of 0.4 and a scale of 2 give 1.5 -
    // 0.2 = 1.3.
    const float width = shadowOriWidth - (model->LocalPosition().y - modelStartY) / shadowDynamicSizeScale;
    shadow->SetLocalScale({width, width, 1});
}

}  // namespace velmora
