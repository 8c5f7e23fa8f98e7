/*
 * Switches both bubbles in one call, so that opening one closes the other, and turns seconds into
 * timer text.
 */
#include "world/managers/ManagerUI.h"

#include "platform/ui/Label.h"
#include "ui/text/GetTimerTextBySecond.h"

namespace velmora {

void ManagerUI::Show(bool countdown, bool cooldown) {
    countdownBubble->SetActive(countdown);
    cooldownBubble->SetActive(cooldown);
}

// True while either bubble is switched on, which lets the manager skip formatting texts that
// nobody sees.
bool ManagerUI::CanUpdateText() const {
    return countdownBubble->IsActiveSelf() || cooldownBubble->IsActiveSelf();
}

void ManagerUI::SetCooldown(float second) {
    cooldownText->SetText(GetTimerTextBySecond::ToStringMin(second));
}

void ManagerUI::SetCountDown(float second) {
    countdownText->SetText(GetTimerTextBySecond::ToStringMin(second));
}

}  // namespace velmora
