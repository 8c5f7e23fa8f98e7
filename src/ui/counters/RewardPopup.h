#pragma once

#include "platform/scene/Component.h"

namespace engine {
class Label;
}

namespace velmora {

class RewardPopup;

// One short-lived text over the park. It goes back to its pool when its time is up.
class Reward : public engine::Component {
public:
    engine::Ref<engine::Label> popupText;

    void ShowPopup(RewardPopup& owner, std::string_view msg, float seconds);
    void ForceEnd() { timer = 0; }

private:
    engine::Routine Linger(engine::Ref<RewardPopup> owner);

    float timer = 0;
    engine::RoutineHandle showing;
};

// Shows coins where they are earned: over a ride that sells a ticket, a gift that is claimed, a bubble that is tapped.
class RewardPopup : public engine::Component {
public:
    engine::Template rewardPopup;  // carries a Reward
    float popupHeight = 2;

    void ShowRewardPopup(std::string_view msg, engine::Vec3 position);
    void ReturnToPool(Reward& reward);

private:
    void Awake() override;
    void OnWorldSpawned();
    Reward& TakeReward();

    std::vector<engine::Ref<Reward>> rewardPool;
    std::vector<engine::Ref<Reward>> rewardUsing;
};

}  // namespace velmora
