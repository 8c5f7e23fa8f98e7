/*
 * Switches a list of objects on or off one at a time, in list order, with a pause between them.
 * OnEnable collects the children if told to and then starts Reveal or Conceal. PrepareDelay
 * reckons the pause once before either starts, and Delay hands it out at each step.
 */
#include "ui/widgets/UI_TurnOnDelayOrder.h"

#include "ui/widgets/Children.h"

namespace velmora {

using namespace engine;

void UI_TurnOnDelayOrder::Awake() {
    if (collectMode == CollectMode::CollectOnAwake) CollectChild();
}

void UI_TurnOnDelayOrder::OnEnable() {
    if (collectMode == CollectMode::CollectOnEnable) CollectChild();
    if (!DoOnEnable) return;
    if (turnOffInstead) return HideUpEverythingWithDelay();
    // Objects that are already on would otherwise not be seen to appear.
    HideEverything();
    ShowUpEverythingWithDelay();
}

void UI_TurnOnDelayOrder::CollectChild() {
    gameObjects = ChildrenOf(GetObject());
}

void UI_TurnOnDelayOrder::HideEverything() {
    SetAllActive(gameObjects, false);
}

void UI_TurnOnDelayOrder::ShowUpEverythingWithDelay() {
    PrepareDelay();
    Run(Reveal());
}

void UI_TurnOnDelayOrder::HideUpEverythingWithDelay() {
    PrepareDelay();
    Run(Conceal());
}

void UI_TurnOnDelayOrder::PrepareDelay() {
    // At a game speed of 2, a delay of 0.05 becomes 0.1 game seconds, which still last 0.05 real
    // ones.
    acutalDelay = delayPerObject * (useRealTime ? Time::Scale() : 1);
}

Wait UI_TurnOnDelayOrder::Delay() const {
    // At a scale of 0 game seconds never pass, so real ones are waited for instead.
    return Time::Scale() > 0 ? Seconds(acutalDelay) : RealSeconds(delayPerObject);
}

Routine UI_TurnOnDelayOrder::Reveal() {
    // NOLINTNEXTLINE(modernize-loop-convert): the list may change while the routine waits.
    for (size_t i = 0; i < gameObjects.size(); ++i) {
        if (Object* object = gameObjects[i].Get()) {
            // Skipping an object skips its pause too, whereas an empty entry still takes up its
            // turn.
            if (onlyDoOnParentActive && !(object->Parent() && object->Parent()->IsActive())) continue;
            object->SetActive(true);
        }
        co_await Delay();
    }
}

Routine UI_TurnOnDelayOrder::Conceal() {
    co_await Delay();
    // NOLINTNEXTLINE(modernize-loop-convert): the list may change while the routine waits.
    for (size_t i = 0; i < gameObjects.size(); ++i) {
        // Held across the wait, so that the object hidden is the one chosen before it even if the
        // list has changed.
        const Ref<Object> object = gameObjects[i];
        co_await Delay();
        if (object) object->SetActive(false);
    }
}

}  // namespace velmora
