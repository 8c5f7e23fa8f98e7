#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace engine {
class Animator;
class Image;
class Label;
}  // namespace engine

namespace velmora {

class Structures;

// The bar over a structure: seats taken while it waits, a fill while it runs. It only displays, and follows the
// structure's speed frame by frame so that it ends with the run.
class UI_Process : public engine::Component {
public:
    engine::Ref<Structures> structures;
    engine::Ref<engine::Object> barRoot;
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Label> countText;
    engine::Ref<engine::Animator> anim;  // its "On" is the speed-up look

    void Initialize();
    void UpdateReadyBar(int num, int max);
    void PlayFillAnimation(float seconds);
    void AddTimer(float seconds) { currentTimer += seconds; }

private:
    engine::Routine Fill(float seconds);

    float currentTimer = 0;
    engine::RoutineHandle fillRoutine;
};

}  // namespace velmora
