#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace engine {
class Button;
}

namespace velmora {

// Gives the button on its object a rest after each click, and a badge and a lock to show or hide.
class ButtonExtention : public engine::Component {
public:
    float coolDownDuration = 1;
    bool isLocked = false;
    std::vector<engine::Ref<engine::Object>> lockObjects;
    bool isNotificationOn = false;
    std::vector<engine::Ref<engine::Object>> notificationsObjects;

    engine::Button& ThisButton() const;
    void ToggleNotifications(bool on);
    void ToggleLocks(bool on);
    void OnClickButton() { Run(CoolDown()); }

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    engine::Routine CoolDown();
};

}  // namespace velmora
