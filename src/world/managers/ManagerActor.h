#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace engine {
class Animator;
}

namespace velmora {

class ManagerUI;
class Structures;

// The figure beside a structure: the way into the hire window and, once hired, the button of the skill. It shows the
// manager's state by its base and its animation, and keeps nothing that is not rebuilt from the save.
class ManagerActor : public engine::Component {
public:
    enum class ManagerState { Sleeping, Ready, Active };

    static inline engine::Event<ManagerActor&> onFly, onClickLocked;

    engine::Ref<Structures> structure;
    // One per skill kind, in the order of the kinds; a model carries its own animator.
    std::vector<engine::Ref<engine::Object>> models, bases;
    engine::Ref<engine::Object> greyBase;
    std::vector<engine::Ref<engine::Object>> hiddenWhenInactive, hiddenWhenHired;
    engine::Ref<engine::Object> hitbox;
    engine::Ref<ManagerUI> managerUI;

    void Initialize();
    // Asks for the hire window when the manager is not hired yet.
    bool CheckIsBought();
    ManagerState State() const { return state; }

private:
    void Awake() override;
    void ChooseModel();
    void CheckState();
    void Fly();
    void Rest();
    engine::Routine LandSoon();
    bool IsReady() const;
    bool IsOwn(const std::string& uid) const;
    void OnTapped(const std::string& uid);
    void OnTimersChanged(const std::string& uid);
    void RefreshTexts();
    engine::Routine HideBubblesSoon();

    engine::Ref<engine::Animator> animator;
    size_t currentBaseID = 0;
    ManagerState state = ManagerState::Sleeping;
    bool initialized = false;
    engine::RoutineHandle hideUI, landing;
};

}  // namespace velmora
