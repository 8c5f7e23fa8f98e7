/*
 * Takes the ad pier's window from the tap on the pier to the boat that follows a video. A tap
 * picks the pier and fills in the page, the prompt button plays the offer, and a reward adds
 * guests to the saved inventory and turns to the thank-you page. isSucceed ties the steps
 * together: it blocks a second video while that page shows, and it tells the close handler that a
 * boat is owed.
 */
#include "rewards/adpier/SpecialVisitorsPanel.h"

#include "core/design/Database.h"
#include "core/save/PlayerSave.h"
#include "guests/piers/Piers.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/panels/UI_Panel.h"
#include "ui/text/GetTimerTextBySecond.h"
#include "ui/text/LocalizationHelper.h"
#include "ui/widgets/Children.h"

namespace velmora {

void SpecialVisitorsPanel::Awake() {
    Piers::onTapAdPier.Add(this, &SpecialVisitorsPanel::OnTapPier);
    Piers::onAdPierTimerRefresh.Add(this, &SpecialVisitorsPanel::OnAdPierTimerRefresh);
    Piers::onAdPierReset.Add(this, &SpecialVisitorsPanel::RefreshUI);

    panel->OnTurnOff.Add(this, &SpecialVisitorsPanel::OnClose);
    promptBtn->onClick.Add(this, [this] {
        if (!isSucceed) offer.Play([this] { OnRewarded(); });
    });
    skipAllAdBtn->onClick.Add(this, &SpecialVisitorsPanel::OnSkipAd);
}

void SpecialVisitorsPanel::OnTapPier(Piers& tapped) {
    if (!tapped.IsAdPier()) return;
    pier = tapped;
    RefreshUI();
    panel->Show();
    if (!tapped.IsAdPierFull()) offer.Prompt();
}

// Goes back to the prompt page with fresh figures. A pier's reset also leads here and may come
// before any tap, hence the check for a pier.
void SpecialVisitorsPanel::RefreshUI() {
    if (!pier) return;
    isSucceed = false;
    const int count = Saved().adPierInventory.GetVisitorCount();

    // The duration is kept in seconds and shown in hours, so 7200 reads as 2.
    descParam->SetParam("HR", engine::FormatNumber(static_cast<float>(Tuning().adPierBoostDuration) / 3600));
    addVisitors->SetParam("NUM", pier->extraAdVisitors);
    xtraVisitors->SetParam("NUM", pier->extraAdVisitors);
    numVisitors->SetParam("NUM", count);
    // The casts keep the fraction: 5 guests out of 20 fill 0.25 of the bar, where whole-number
    // division would give 0.
    visitorProgress->fillAmount = static_cast<float>(count) / static_cast<float>(Tuning().adPierMaxVisitor);

    SetAllActive(promptObj, true);
    SetAllActive(succeedObj, false);
    noAdObj->SetActive(!Saved().isNoAds);
    enoughObj->SetActive(!pier->IsAdPierFull());
    maxedObj->SetActive(pier->IsAdPierFull());
}

void SpecialVisitorsPanel::OnRewarded() {
    isSucceed = true;
    SetAllActive(promptObj, false);
    SetAllActive(succeedObj, true);
    Saved().adPierInventory.AddVisitors(pier->extraAdVisitors);
    // Another window may have taken this one's place as the video ended.
    if (!panel->IsShown()) OnClose();
}

// The flag is cleared as it is read, so a second close after the same video sends no second boat.
void SpecialVisitorsPanel::OnClose() {
    if (std::exchange(isSucceed, false)) pier->OnFireBoat(*pier);
}

void SpecialVisitorsPanel::OnSkipAd() {
    onSkipAdPress(Database::NO_AD_PACK_ID);
    panel->Hide();
}

void SpecialVisitorsPanel::OnAdPierTimerRefresh(std::int64_t secondsLeft) {
    timeleftText->SetText(LocalizationHelper::GetTerm("txt_time_left", "Time left:") + " " +
                          GetTimerTextBySecond::ToStringMin(static_cast<float>(secondsLeft)));
}

}  // namespace velmora
