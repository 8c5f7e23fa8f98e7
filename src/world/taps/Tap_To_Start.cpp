/*
 * Raises onTap with its structure for a boost tap on this object, then onTapTutorial as well while
 * inTutorial is set.
 */
#include "world/taps/Tap_To_Start.h"

#include "progression/tutorial/TutorialManager.h"
#include "world/taps/Tap.h"

namespace velmora {

void Tap_To_Start::Awake() {
    Tap::onBoostTap.Add(this, &Tap_To_Start::OnBoostTap);
}

void Tap_To_Start::OnBoostTap(engine::Object* hit) {
    if (hit != &GetObject()) return;
    onTap(*structures);
    if (TutorialManager::inTutorial) onTapTutorial();
}

}  // namespace velmora
