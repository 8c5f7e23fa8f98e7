/*
 * Drives the ride's animators and moves riders and lines over when the skin model changes.
 * isAnimationOn records whether the ride should be moving; pausing and the skin picker change only
 * the playback speed and position, so the flag tells them what to restore. Speeds go through
 * SetAnimatorSpeed and positions through PlayAnimator, which keeps the main animator and the
 * alternatives together.
 */
#include "world/structures/Structures.h"

#include "core/Data.h"
#include "platform/motion/Animator.h"
#include "progression/skins/SkinsData.h"
#include "progression/skins/SkinsPanel.h"
#include "world/labels/LineRendererContainer.h"
#include "world/structures/StructuresData.h"

namespace velmora {

void Structures::ChangeSkin(const SkinsData& skin, float animationKeyFrame) {
    animator = skin.animator;
    altAnimators = skin.altAnimators;
    seatsForCapacity = skin.seatsForCapacity;
    playingSeats = skin.playingSeats;
    secondPlayingSeats = skin.secondPlayingSeats;
    // A skin without a clip or a line container leaves the previous one in use.
    if (skin.animationClip) animationClip = skin.animationClip;
    if (auto* lines = skin.GetObject().Get<LineRendererContainer>()) lineRendererContainer = lines;

    // The seat lists must be taken over before this point, since the riders are then moved from
    // the old model's seats to the new ones.
    RefreshSeatsByCapacity();
    SetAnimationAfterChangedSkins(animationKeyFrame);
    SeatRiders(IsRunning() && !secondPlayingSeats.empty() ? secondPlayingSeats : playingSeats);
    RefreshBaseBySkins();
}

void Structures::SetAnimationAfterChangedSkins(float animationKeyFrame) {
    SetAnimationState(isAnimationOn);
    // SetAnimationState has just rewound to the start, so the saved position has to be applied
    // after it.
    if (isAnimationOn) PlayAnimator(animationKeyFrame);
    TurnOffAllLineRenderer();
    if (structuresState == StructuresState::action && !SkinsPanel::IsSkinsSelecting()) ShowRiderLines();
}

void Structures::SetAnimationState(bool isOn) {
    isAnimationOn = isOn;
    PlayAnimator(0);
    if (isOn) {
        RefreshAnimationSpeed();
    } else {
        SetAnimatorSpeed(0);
    }
}

void Structures::ForcePauseAnimation(bool isPause) {
    if (!animator) return;
    if (isPause) {
        // Normalized time counts whole loops too; the fraction is the place within the clip, so
        // 3.25 becomes 0.25.
        lastKeyframe = glm::fract(animator->NormalizedTime());
        SetAnimatorSpeed(0);
    } else {
        // Resuming goes by isAnimationOn, so a ride that stood still before the pause stays still.
        SetAnimationAfterChangedSkins(lastKeyframe);
    }
}

// The picker shows the focused ride moving while the rest of the park stands still.
void Structures::OnFocusWhileSkinsSelected(bool isOn, bool isExitSkinsSelect) {
    if (!animationClip || !animator) return;
    // Inside the picker focus decides who moves; on leaving, it is whether the ride was running
    // before.
    if (!(isExitSkinsSelect ? isAnimationOn : isOn)) {
        PlayAnimator(0);
        SetAnimatorSpeed(0);
        return;
    }

    // Stored only on the first focus, so focusing again cannot overwrite the place to return to
    // with a preview position.
    if (lastAnimationKeyFrame <= -1) lastAnimationKeyFrame = glm::fract(animator->NormalizedTime());
    if (isExitSkinsSelect) {
        PlayAnimator(std::exchange(lastAnimationKeyFrame, -1));
        RefreshAnimationSpeed();
    } else {
        // The preview leaves out the speed bonus.
        SetAnimatorSpeed(ClipSpeed());
    }
}

float Structures::ClipSpeed() const {
    const float duration = structuresData->Duration();
    // A 10 second clip on a 20 second run plays at 0.5. Without a clip or a positive duration the
    // result is 0, which also avoids dividing by zero.
    return animationClip && duration > 0 ? animationClip->length / duration : 0;
}

void Structures::RefreshAnimationSpeed() {
    // With a clip speed of 0.5 and a run speed of 2, the clip plays at 1 and still ends with the
    // shortened run.
    SetAnimatorSpeed(Tuning().isPauseAutomaticFacility ? 0 : ClipSpeed() * RunSpeed());
}

void Structures::SetAnimatorSpeed(float speed) {
    for (engine::Animator* each : Animators()) each->speed = speed;
}

void Structures::PlayAnimator(float keyFrame) {
    for (engine::Animator* each : Animators()) each->Restart(keyFrame);
}

std::vector<engine::Animator*> Structures::Animators() const {
    if (!animator) return {};
    std::vector<engine::Animator*> all{animator.Get()};
    for (const auto& alternative : altAnimators) all.push_back(&*alternative);
    return all;
}

void Structures::ShowRiderLines() {
    if (lineRendererContainer) lineRendererContainer->ShowFirst(playingQueue.size());
}

void Structures::TurnOffAllLineRenderer() {
    if (lineRendererContainer) lineRendererContainer->ShowFirst(0);
}

}  // namespace velmora
