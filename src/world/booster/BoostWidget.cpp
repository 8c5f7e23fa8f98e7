/*
 * Subscribes before hiding its object, so the static count-down event can bring it back: a time
 * above zero shows it, zero or less hides it.
 */
#include "world/booster/BoostWidget.h"

#include "platform/ui/Label.h"
#include "ui/text/GetTimerTextBySecond.h"
#include "world/booster/Booster.h"

namespace velmora {

void BoostWidget::Awake() {
    Booster::onTimerCountDown.Add(this, &BoostWidget::OnTimerCountDown);
    GetObject().SetActive(false);
}

void BoostWidget::OnTimerCountDown(float sec) {
    GetObject().SetActive(sec > 0);
    if (sec > 0) timerTxt->SetText(GetTimerTextBySecond::ToStringMin(sec));
}

}  // namespace velmora
