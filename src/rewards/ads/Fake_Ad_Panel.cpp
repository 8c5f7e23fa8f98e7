/*
 * Shows a countdown in place of a network video and reports how it ended. Showing the window sets
 * isReportDue, and whichever closing handler gets to it first clears it and sends the report.
 */
#include "rewards/ads/Fake_Ad_Panel.h"

#include "platform/text/Numbers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/panels/UI_Panel.h"

namespace velmora {

void Fake_Ad_Panel::Awake() {
    Instance = this;
    btnClose->onClick.Add(this, &Fake_Ad_Panel::OnCloseAd);
    uiPanel->OnTurnOff.Add(this, &Fake_Ad_Panel::OnTurnOff);
}

void Fake_Ad_Panel::ShowFakeRewardedVideo() {
    uiPanel->Show();
    isReportDue = true;
    Restart(watchFakeAdCoroutine, CountDown());
}

engine::Routine Fake_Ad_Panel::CountDown() {
    SetCounting(true);
    // A frame without the focus redraws the same value. With 15 of the 30 seconds left the images
    // are half full.
    for (float timer = kSeconds; timer > 0;) {
        txtTimer->SetText(engine::FormatNumber(timer, "f0"));
        for (const auto& image : imgsFill) image->fillAmount = timer / kSeconds;
        co_await engine::NextFrame();
        if (!isAppLostFocus) timer -= engine::Time::Delta();
    }
    SetCounting(false);
}

void Fake_Ad_Panel::SetCounting(bool isCounting) {
    isWatchingFakeAd = isCounting;
    // Only the end of the countdown makes this true, so a window closed while it runs reports
    // false.
    isSuccess = !isCounting;
    objTimer->SetActive(isCounting);
    objCloseButton->SetActive(!isCounting);
}

void Fake_Ad_Panel::OnCloseAd() {
    // The report waits until the window is quite closed, because the reward may open another.
    const bool wasDue = std::exchange(isReportDue, false);
    uiPanel->Hide();
    if (wasDue) onFakeAdWatched(isSuccess);
}

// Handles a closing that did not start with the button. When OnCloseAd hides the window the flag
// is already down, so no second report goes out.
void Fake_Ad_Panel::OnTurnOff() {
    Stop(watchFakeAdCoroutine);
    isWatchingFakeAd = false;
    if (std::exchange(isReportDue, false)) onFakeAdWatched(isSuccess);
}

}  // namespace velmora
