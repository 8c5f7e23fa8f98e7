#pragma once

#include "platform/scene/Component.h"

namespace engine {
class Label;
}

namespace velmora {

// The two bubbles over a manager: how long the skill still lasts, or how long until it is ready. At most one shows.
class ManagerUI : public engine::Component {
public:
    engine::Ref<engine::Object> cooldownBubble, countdownBubble;
    engine::Ref<engine::Label> cooldownText, countdownText;

    void HideAll() { Show(false, false); }
    void ShowCountDown() { Show(true, false); }
    void ShowCooldown() { Show(false, true); }
    bool CanUpdateText() const;
    void SetCooldown(float second);
    void SetCountDown(float second);

private:
    void Show(bool countdown, bool cooldown);
};

}  // namespace velmora
