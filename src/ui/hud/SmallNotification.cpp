/*
 * Sets which of the badge's objects is active and what its text says. The tutorial check is made
 * on each call, so a badge that is already showing stays as it is until the next call.
 */
#include "ui/hud/SmallNotification.h"

#include "platform/ui/Label.h"
#include "progression/tutorial/TutorialManager.h"

namespace velmora {

bool SmallNotification::IsSilenced() const {
    return ignoreInTutorial && TutorialManager::inTutorial;
}

void SmallNotification::SetNotification(bool isOn, int count) {
    objToSetActive->SetActive(isOn && !IsSilenced());
    if (objToSetActiveComplete) objToSetActiveComplete->SetActive(false);
    notificationCountText->SetText(count > 0 ? std::to_string(count) : "!");
}

void SmallNotification::SetComplete() {
    objToSetActive->SetActive(false);
    if (objToSetActiveComplete) objToSetActiveComplete->SetActive(!IsSilenced());
}

}  // namespace velmora
