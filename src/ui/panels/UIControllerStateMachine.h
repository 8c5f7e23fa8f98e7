#pragma once

#include <map>

#include "platform/scene/Component.h"

namespace engine {
struct AnimationClip;
}

namespace velmora {

// Tells the UIController on its object when the animator's show or hide state has played through once. It sits
// beside the animator, whose states it hears; only the states named UIController::kShow and kHide concern it.
// A hide that finishes after a new show began is not reported, and a looping state reports once each time it is
// entered.
class UIControllerStateMachine : public engine::Component {
public:
    // By the hash of a state's name, the normalised time seen at its previous update.
    std::map<int, float> normalizedTimes;

private:
    void Awake() override;
    void OnStateEnter(const engine::AnimationClip& state);
    void OnStateUpdate(const engine::AnimationClip& state, float normalizedTime);
};

}  // namespace velmora
