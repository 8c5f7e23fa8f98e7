#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace engine {

// A motion written as code. `pose` gets the animator's object and the time through the clip, from 0 to 1.
// A pose that captures nothing and finds its parts from that object can serve any number of animators.
struct AnimationClip {
    std::string name{};
    float length = 1;
    bool loop = false;
    std::function<void(Object& object, float t)> pose{};
};

// The states of an animator, each a clip, and the ways between them. It starts in the first state.
//     {.states = {idle, cheer}, .transitions = {{.to = "Cheer", .trigger = "Tap"},
//                                               {.from = "Cheer", .to = "Idle", .afterClip = true}}}
struct AnimatorController {
    // A boolean counts as 0 or 1.
    struct Condition {
        std::string parameter;
        int value = 1;
    };

    // Taken when all that it names holds; the first in the list wins. With no `from` it leaves any state, but it
    // re-enters the current one only on a trigger.
    struct Transition {
        std::string from{};
        std::string to{};
        std::string trigger{};
        std::vector<Condition> when{};
        bool afterClip = false;
    };

    std::vector<AnimationClip> states{};
    std::vector<Transition> transitions{};
};

// Plays a controller on its object, after every Update. Disabling it freezes it; deactivating its object also sends it
// back to the first state and drops pending triggers. Booleans, integers and the speed stay.
class Animator : public Component {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> shared) : controller(std::move(shared)) {}
    explicit Animator(AnimatorController own);
    explicit Animator(AnimationClip onlyClip);

    float speed = 1;
    bool useUnscaledTime = false;

    // Both come with the state's clip; an update also with the normalised time, once a frame.
    Event<const AnimationClip&> onStateEnter;
    Event<const AnimationClip&, float> onStateUpdate;

    bool HasController() const { return controller && !controller->states.empty(); }
    void SetController(std::shared_ptr<const AnimatorController> shared);

    // A trigger stays set until a transition uses it. A parameter that was never set reads as false or 0.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value) { SetInteger(name, value); }
    bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // Jumps to a state, without a transition.
    void Play(std::string_view stateName, float atNormalizedTime = 0);
    void PlayInFixedTime(size_t stateIndex, float seconds = 0);
    void Restart(float atNormalizedTime = 0);

    bool IsInState(std::string_view name) const;
    // Plays of the current clip since its state was entered: it passes 1 and keeps counting, looping or not.
    float NormalizedTime() const { return static_cast<float>(normalizedTime); }
    // Null without a controller.
    std::shared_ptr<const AnimationClip> CurrentClip() const;
    // Null when no state has that name.
    const AnimationClip* FindClip(std::string_view name) const;

private:
    struct Parameter {
        std::string name;
        int value;
    };

    void LateUpdate() override;
    void OnDisable() override;

    void Enter(size_t stateIndex, float atNormalizedTime);
    void TakeTransition();
    bool Allows(const AnimatorController::Transition& transition) const;
    void Pose(const AnimationClip& clip);

    std::shared_ptr<const AnimatorController> controller;
    std::vector<Parameter> parameters;
    std::vector<std::string> triggers;
    size_t state = 0;
    double normalizedTime = 0;
    float posedAt = 0;
    bool isEntering = true;
};

}  // namespace engine
