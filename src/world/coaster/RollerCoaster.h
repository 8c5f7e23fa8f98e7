#pragma once

#include "world/structures/Structures.h"

namespace velmora {

class CartController;

// The ride whose seats are a train of carts, built anew on the track of every skin. The cycle is that of any ride;
// only the seats and the animation differ, and all carts follow one speed.
class RollerCoaster : public Structures {
public:
    engine::Event<float> onSpeedChange;

    engine::Ref<CartController> cartController;

    void LevelCheckingVisualize() override;
    void RefreshSeatsByCapacity() override;
    void OnFocusWhileSkinsSelected(bool isOn, bool isExitSkinsSelect) override;

private:
    void SetAnimationState(bool isOn) override;
    void SetAnimatorSpeed(float speed) override;
    void ForcePauseAnimation(bool isPause) override;
    void SetAnimationAfterChangedSkins(float animationKeyFrame) override;
    void Park();
    void Resume();

    float pausedAt = 0;
};

}  // namespace velmora
