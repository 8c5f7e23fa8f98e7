/*
 * Turns the animator's running progress into one OnShow or OnHide call on the UIController of the
 * same object. Entering a state sets its stored time to 0, and each update swaps in the new time,
 * so the call falls on the update that crosses 1.
 */
#include "ui/panels/UIControllerStateMachine.h"

#include <functional>

#include "platform/motion/Animator.h"
#include "ui/panels/UIController.h"

namespace velmora {
namespace {

int HashOf(const engine::AnimationClip& state) {
    return static_cast<int>(std::hash<std::string>{}(state.name));
}

}  // namespace

void UIControllerStateMachine::Awake() {
    if (auto* animator = GetObject().Get<engine::Animator>()) {
        animator->onStateEnter.Add(this, &UIControllerStateMachine::OnStateEnter);
        animator->onStateUpdate.Add(this, &UIControllerStateMachine::OnStateUpdate);
    }
}

void UIControllerStateMachine::OnStateEnter(const engine::AnimationClip& state) {
    normalizedTimes[HashOf(state)] = 0;
}

void UIControllerStateMachine::OnStateUpdate(const engine::AnimationClip& state, float normalizedTime) {
    // Going from 0.9 to 1.05 reports; the next update, from 1.05 to 1.1, has a previous time past
    // 1 and returns.
    const float previous = std::exchange(normalizedTimes[HashOf(state)], normalizedTime);
    if (previous >= 1 || normalizedTime < 1) return;
    auto* controller = GetObject().Get<UIController>();
    if (!controller) return;
    if (state.name == UIController::kShow) controller->OnShow();
    if (state.name == UIController::kHide && !GetObject().Get<engine::Animator>()->GetBool(UIController::kIsShow)) {
        controller->OnHide();
    }
}

}  // namespace velmora
