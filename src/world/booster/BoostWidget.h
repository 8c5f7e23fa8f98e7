#pragma once

#include "platform/scene/Component.h"

namespace engine {
class Label;
}

namespace velmora {

// The HUD's count-down of the speed booster, shown only while one runs.
class BoostWidget : public engine::Component {
public:
    engine::Ref<engine::Label> timerTxt;

private:
    void Awake() override;
    void OnTimerCountDown(float sec);
};

}  // namespace velmora
