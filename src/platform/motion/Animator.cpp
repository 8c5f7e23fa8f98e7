/*
 * Plays one clip of a shared controller at a time. Changing the state only records it through
 * Enter; the next LateUpdate announces the entry, moves the time on and poses the object. Before
 * that, LateUpdate takes at most one transition. Time is counted in clip lengths, so 1 is the end
 * of the first pass. A trigger stays set until a transition uses it, it is reset, or the object is
 * deactivated.
 */
#include "platform/motion/Animator.h"

#include "platform/scene/Log.h"

namespace engine {

Animator::Animator(AnimatorController own) : Animator(std::make_shared<const AnimatorController>(std::move(own))) {}

Animator::Animator(AnimationClip onlyClip) : Animator(AnimatorController{.states = {std::move(onlyClip)}}) {}

void Animator::SetController(std::shared_ptr<const AnimatorController> shared) {
    controller = std::move(shared);
    Enter(0, 0);
}

void Animator::SetTrigger(std::string_view name) {
    if (std::ranges::find(triggers, name) == triggers.end()) triggers.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) {
    std::erase(triggers, name);
}

void Animator::SetInteger(std::string_view name, int value) {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    if (found == parameters.end())
        parameters.push_back({std::string(name), value});
    else
        found->value = value;
}

int Animator::GetInteger(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    // An integer that was never set reads as 0, so a transition that waits for 0 accepts it too.
    return found == parameters.end() ? 0 : found->value;
}

bool Animator::HasParameter(std::string_view name) const {
    return std::ranges::find(parameters, name, &Parameter::name) != parameters.end();
}

void Animator::Play(std::string_view stateName, float atNormalizedTime) {
    // The clip lies inside the controller's list, so its distance from the start is the state's
    // index.
    if (const AnimationClip* clip = FindClip(stateName))
        Enter(static_cast<size_t>(clip - controller->states.data()), atNormalizedTime);
    else
        Log::Error("{} has no animation state \"{}\"", GetObject().Path(), stateName);
}

void Animator::PlayInFixedTime(size_t stateIndex, float seconds) {
    if (!controller || stateIndex >= controller->states.size()) return;
    const float length = controller->states[stateIndex].length;
    // Three seconds into a clip of two gives 1.5. A clip without length starts at 0 instead of
    // dividing by zero.
    Enter(stateIndex, length > 0 ? seconds / length : 0);
}

void Animator::Restart(float atNormalizedTime) {
    Enter(state, atNormalizedTime);
}

bool Animator::IsInState(std::string_view name) const {
    return HasController() && controller->states[state].name == name;
}

std::shared_ptr<const AnimationClip> Animator::CurrentClip() const {
    if (!HasController()) return nullptr;
    // The pointer shares ownership of the whole controller, so the clip stays valid while a caller
    // holds it.
    return {controller, &controller->states[state]};
}

const AnimationClip* Animator::FindClip(std::string_view name) const {
    if (!controller) return nullptr;
    const auto found = std::ranges::find(controller->states, name, &AnimationClip::name);
    return found == controller->states.end() ? nullptr : &*found;
}

void Animator::Enter(size_t stateIndex, float atNormalizedTime) {
    state = stateIndex;
    normalizedTime = atNormalizedTime;
    isEntering = true;
}

void Animator::OnDisable() {
    // Disabling the animator alone keeps its state; only an inactive object goes back to the first
    // state.
    if (GetObject().IsActive()) return;
    triggers.clear();
    Enter(0, 0);
}

void Animator::LateUpdate() {
    if (!HasController()) return;
    TakeTransition();

    // A listener may swap the controller while its clip is still being passed round.
    const auto clip = CurrentClip();
    // Cleared before the listener is called, so that a state entered by the listener sets it
    // again.
    const bool hasEntered = std::exchange(isEntering, false);
    if (hasEntered) {
        // Pose works with times from 0 to 1, so -1 matches none and the new clip is posed at least
        // once.
        posedAt = -1;
        onStateEnter(*clip);
        // The listener has entered another state, which the next LateUpdate will announce; this
        // clip is no longer posed.
        if (isEntering) return;
    }

    const float seconds = speed * (useUnscaledTime ? Time::RealDelta() : Time::Delta());
    // Half a second of a two-second clip adds 0.25. A clip without length gains 1 per update, so
    // transitions that wait for its end can follow.
    normalizedTime += clip->length > 0 ? seconds / clip->length : 1;
    Pose(*clip);
    onStateUpdate(*clip, NormalizedTime());
}

void Animator::TakeTransition() {
    // The order of the list is the priority: the first transition allowed is taken and the rest
    // wait for a later update.
    for (const auto& transition : controller->transitions) {
        if (!Allows(transition)) continue;
        ResetTrigger(transition.trigger);
        Play(transition.to);
        return;
    }
}

bool Animator::Allows(const AnimatorController::Transition& transition) const {
    if (transition.afterClip && normalizedTime < 1) return false;
    const bool isTriggered = std::ranges::find(triggers, transition.trigger) != triggers.end();
    if (!transition.trigger.empty() && !isTriggered) return false;

    // A transition without a source state may start from any state, but it re-enters its own
    // target only when triggered. Otherwise it would restart that state at every update.
    const bool leavesThisState =
        transition.from.empty() ? isTriggered || !IsInState(transition.to) : IsInState(transition.from);
    return leavesThisState && std::ranges::all_of(transition.when, [this](const auto& condition) {
               return GetInteger(condition.parameter) == condition.value;
           });
}

// A paused or finished clip is posed once and then costs nothing.
void Animator::Pose(const AnimationClip& clip) {
    // At 2.25 a looping clip is posed at 0.25, while one that does not loop holds its end.
    const float t = clip.loop ? static_cast<float>(glm::fract(normalizedTime)) : Clamp01(NormalizedTime());
    if (std::exchange(posedAt, t) != t && clip.pose) clip.pose(GetObject(), t);
}

}  // namespace engine
