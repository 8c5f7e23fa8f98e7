/*
 * Answers each click by making the button on the same object unresponsive for coolDownDuration
 * seconds, and mirrors two flags onto two lists of objects.
 */
#include "ui/widgets/ButtonExtention.h"

#include "platform/ui/Button.h"
#include "ui/widgets/Children.h"

namespace velmora {

void ButtonExtention::Start() {
    ThisButton().onClick.Add(this, &ButtonExtention::OnClickButton);
    // Brings the badge and lock objects in line with the flags as they stand at the start.
    ToggleNotifications(isNotificationOn);
    ToggleLocks(isLocked);
}

void ButtonExtention::OnEnable() {
    ThisButton().interactable = true;
}

// A rest cut short here must not leave the button dead.
void ButtonExtention::OnDisable() {
    ThisButton().interactable = true;
}

engine::Button& ButtonExtention::ThisButton() const {
    return *engine::Ref(GetObject().Get<engine::Button>());
}

void ButtonExtention::ToggleNotifications(bool on) {
    isNotificationOn = on;
    SetAllActive(notificationsObjects, on);
}

void ButtonExtention::ToggleLocks(bool on) {
    isLocked = on;
    SetAllActive(lockObjects, on);
}

engine::Routine ButtonExtention::CoolDown() {
    ThisButton().interactable = false;
    co_await engine::Seconds(coolDownDuration);
    ThisButton().interactable = true;
}

}  // namespace velmora
