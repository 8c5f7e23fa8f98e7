/*
 * Tells a tap from a hold and turns a hold into repeated upgrades. A press starts Hold, which
 * waits out a delay and then calls IsCanUpgrade frame after frame until it refuses, while
 * TriggerEffect clicks btnUpgrade at intervals.
 */
#include "progression/upgrades/RapidUpgrade.h"

#include "core/Data.h"
#include "platform/ui/Button.h"
#include "progression/upgrades/UpgradeButton.h"

namespace velmora {

using engine::Time;

void RapidUpgrade::OnPointerDown() {
    Restart(routine, Hold());
}

void RapidUpgrade::OnPointerUp() {
    // Read before Cancel stops the routine; time left on the countdown means that no repeat has
    // run yet.
    const bool wasTap = routine && timerBeforeStart > 0;
    Cancel();
    if (wasTap) upgradeButton->IsCanUpgrade(false);
}

void RapidUpgrade::Cancel() {
    Stop(routine);
    Stop(triggerEffectRoutine);
}

engine::Routine RapidUpgrade::Hold() {
    isFaster = false;
    // Counted down after the wait, so that a release in any frame before the first repeat still counts as a tap.
    for (timerBeforeStart = Tuning().fasterUpgHoldTimerBeforeStart; timerBeforeStart > 0;
         timerBeforeStart -= Time::Delta()) {
        co_await engine::NextFrame();
    }

    Restart(triggerEffectRoutine, TriggerEffect());
    for (float holdTimer = Time::Delta();; holdTimer += Time::Delta()) {
        isFaster = holdTimer > Tuning().fasterUpgHoldTimer;
        const float perFrame = isFaster ? Tuning().fasterUpgPerFrame : Tuning().upgPerFrame;
        // A fraction rounds up: 2.5 per frame makes three calls, at 0, 1 and 2.
        for (float bought = 0; bought < perFrame; ++bought) {
            if (!upgradeButton->IsCanUpgrade(false)) co_return;
        }
        co_await engine::NextFrame();
    }
}

engine::Routine RapidUpgrade::TriggerEffect() {
    for (;;) {
        // The interval is chosen as each wait begins, so a change of pace shows only from the next
        // one.
        co_await engine::Seconds(isFaster ? Tuning().fasterUpgSecPerTriggerEffect : Tuning().secPerTriggerEffect);
        btnUpgrade->Click();
    }
}

}  // namespace velmora
