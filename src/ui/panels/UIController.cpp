/*
 * Shows and hides an object, through its animator if it has one with a controller, otherwise by
 * activation. Show and Hide queue an optional one-time callback and call Play, which sets the
 * animator's parameters or, without an animator, finishes at once in OnShow or OnHide. PlayAsync
 * waits on the same one-time callbacks.
 */
#include "ui/panels/UIController.h"

#include <stdexcept>

#include "platform/motion/Animator.h"

namespace velmora {

void UIController::OnEnable() {
    if (showOnAwake) Show();
}

engine::Animator* UIController::Animator() const {
    auto* animator = GetObject().Get<engine::Animator>();
    return animator && animator->HasController() ? animator : nullptr;
}

engine::Animator* UIController::RunningAnimator() const {
    return GetObject().IsActive() ? Animator() : nullptr;
}

bool UIController::IsShow() const {
    if (!Animator()) return GetObject().IsActiveSelf();
    return RunningAnimator() && Animator()->GetBool(kIsShow);
}

bool UIController::IsPlaying() const {
    const auto* animator = RunningAnimator();
    return animator && (animator->IsInState(kShow) || animator->IsInState(kHide)) && animator->NormalizedTime() < 1;
}

bool UIController::CanTransitionToSelf() const {
    const auto* animator = RunningAnimator();
    return !animator || !animator->HasParameter(kCanTransitionToSelf) || animator->GetBool(kCanTransitionToSelf);
}

void UIController::Show(std::function<void()> action) {
    if (action) onShowDisposable.Add(std::move(action));
    Play(true);
}

void UIController::Hide(std::function<void()> action) {
    if (action) onHideDisposable.Add(std::move(action));
    Play(false);
}

void UIController::Play(bool show) {
    engine::Animator* const animator = Animator();
    // OnShow may have switched the animator off, and it has to run again for the next transition.
    if (animator) animator->SetEnabled(true);

    if (!CanTransitionToSelf() && IsShow() == show) {
        // Asking for the state it is already in does not restart the animation. If that has
        // settled, the callbacks run now; if it is still playing, they stay queued.
        if (!IsPlaying()) show ? OnShow() : OnHide();
        return;
    }

    // Comes before RunningAnimator, which gives null for an inactive object.
    if (show) GetObject().SetActive(true);
    if (!animator) {
        show ? OnShow() : OnHide();
    } else if (RunningAnimator()) {
        animator->SetBool(kIsShow, show);
        animator->SetTrigger(kPlay);
    }
}

engine::Routine UIController::PlayAsync(bool show) {
    // Both are taken before the wait, because the object may be destroyed during it and the error
    // still needs the name.
    const engine::Ref<UIController> self = this;
    const std::string name = GetObject().name;
    const auto isDone = std::make_shared<bool>(false);

    (show ? onShowDisposable : onHideDisposable).Add([isDone] { *isDone = true; });
    Play(show);
    while (!*isDone) {
        if (!self) throw std::runtime_error(name + " is be destroy, you can't keep waiting.");
        co_await engine::NextFrame();
    }
}

void UIController::OnShow() {
    onShow();
    onShowDisposable();
    onShowDisposable.Clear();
    if (onShowTurnOffAnimator && Animator()) Animator()->SetEnabled(false);
}

void UIController::OnHide() {
    // A Show during the hide animation has set kIsShow again. The object is then kept, though the
    // hide callbacks still run.
    const bool isShownAgain = Animator() && IsShow();
    if (!isShownAgain && onHideAction == OnHideAction::Disable) GetObject().SetActive(false);
    if (!isShownAgain && onHideAction == OnHideAction::Destory) GetObject().Destroy();
    onHide();
    onHideDisposable();
    onHideDisposable.Clear();
}

}  // namespace velmora
