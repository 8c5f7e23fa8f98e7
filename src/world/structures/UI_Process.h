#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

namespace engine {
class Animator;
class Label;
}  // namespace engine

namespace velmora {

class Structures;

// The bar over a structure: seats taken while it waits, a fill while it runs. It only displays, and follows the
// structure's speed frame by frame so that it ends with the run. While sped up it shows the speed-up look: the
// animator's "On" and the fill's sped-up face. Our fills are drawn boxes, so the two faces are box styles.
class UI_Process : public engine::Component {
public:
    engine::Ref<Structures> structures;
    engine::Ref<engine::Object> barRoot;
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Label> countText;
    engine::BoxStyle inactiveFillImage, activeFillImage;
    engine::Ref<engine::Animator> anim;  // its "On" is the speed-up effect

    bool isFacility = false;  // said by whoever starts the fill; nothing reads it yet
    float timer = 0;
    float currentTimer = 0;
    bool isBoost = false;
    float boostPower = 0;
    bool isTapBoost = false;
    float tapBoostPower = 0;

    void Initialize();
    void UpdateReadyBar(int num, int max);
    // On a bar that is not in the scene it only keeps the values.
    void PlayFillAnimation(float seconds, bool facility);
    void AddTimer(float seconds) { currentTimer += seconds; }
    void Boost(bool isOn, float power);
    void TapBoost(bool isOn, float power);

private:
    engine::Routine Fill();
    void SetSpeedUpLook(bool isOn);

    engine::RoutineHandle fillRoutine;
};

}  // namespace velmora
