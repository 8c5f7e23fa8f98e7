/*
 * Shows the rating window in one of two views, the question or the thanks, and decides whether an
 * automatic trigger may show it at all. Five stars lead to the store's rating page; the other
 * answer leads to the thanks view, from which feedback can be given.
 */
#include "social/rating/Rate_Us_Panel.h"

#include "core/design/GameData.h"
#include "core/save/PlayerSave.h"
#include "platform/scene/Log.h"
#include "platform/services/RateDialog.h"
#include "platform/ui/Button.h"
#include "social/settings/SettingPanel.h"
#include "ui/panels/UI_Panel.h"

namespace velmora {

void Rate_Us_Panel::Awake() {
    SettingPanel::onRateUsBtnTap.Add(this, [this](bool isManual) {
        engine::Log::Info("Rate_Us_Panel >> SettingPanel_onRateUsBtnTap");
        ShowRate(isManual);
    });
    engine::RateDialog::onRatingPageOpened.Add(this, [this] {
        if (isNotFiveStarTap) ShowThanksForRate();
    });
    btnFiveStars->onClick.Add(this, &Rate_Us_Panel::OnFiveStarsButtonTap);
    btnNotFiveStars->onClick.Add(this, [this] {
        isNotFiveStarTap = true;
        ShowThanksForRate();
    });
    btnFeedback->onClick.Add(this, [this] {
        uiPanel->Hide();
        onFeedbackButtonTap();
    });
}

void Rate_Us_Panel::ShowRate(bool isManual) {
    engine::Log::Info("Rate_Us_Panel >> ShowRate >> isManual: {}", isManual ? "True" : "False");
    // A request by the player is always answered and changes neither count.
    if (isManual) return ShowView(false);

    Rate_Us_Inventory& counts = Saved().rateUsInventory;
    // Until five stars are given, each automatic trigger shows the window, whatever the interval
    // or the cap.
    const bool isRationed = counts.isFiveStarTap && counts.promptCount >= 1;
    const int interval = Tuning().rateUsFiveStarBuyRidesXTimesToShow;
    // Uses the count before this trigger is added. With an interval of 3, counts 1 and 2 stay
    // quiet and count 3 shows. An interval of 0 would divide by zero, so it means that rationed
    // prompts are never due.
    const bool isDue = interval != 0 && counts.promptCount % interval == 0;
    // `showCount` includes the showings before five stars were given. Once the cap is reached,
    // `promptCount` stands still too.
    if (isRationed && counts.showCount >= Tuning().rateUsFiveStarMaxTimesToShow) return;

    counts.IncreasePromptCount();
    if (isRationed && !isDue) return;
    ShowView(false);
    counts.IncreaseShowCount();
}

void Rate_Us_Panel::OnFiveStarsButtonTap() {
    // While this is set, onRatingPageOpened brings up the thanks view, so an earlier tap on the
    // other button must be forgotten before the page opens.
    isNotFiveStarTap = false;
    uiPanel->Hide();
    Saved().rateUsInventory.isRated = Saved().rateUsInventory.isFiveStarTap = true;
    engine::RateDialog::current->OpenRatingPage();
}

void Rate_Us_Panel::ShowThanksForRate() {
    engine::Log::Info("Rate_Us_Panel >> ShowThanksForRate");
    ShowView(true);
}

void Rate_Us_Panel::ShowView(bool isThanks) {
    objRate->SetActive(!isThanks);
    objThanks->SetActive(isThanks);
    uiPanel->Show();
}

}  // namespace velmora
