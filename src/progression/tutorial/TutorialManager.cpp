#include "progression/tutorial/TutorialManager.h"

#include "core/save/PlayerSave.h"

namespace velmora {

void TutorialManager::TriggerStartTutorial() {
    SkipTutorial();
}

void TutorialManager::SkipTutorial() {
    inTutorial = false;
    Saved().isTutorialSuccess = Saved().isTutorialSuccessPhase2 = Saved().isTutorialSuccessPhase3 = true;
    onTuturialDone();
}

}  // namespace velmora
