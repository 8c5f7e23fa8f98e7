/*
 * Plays a bought level-up in two steps: the card first stands for half a second as it was one
 * level lower, then switches to the new level while its card bar fills from empty along a curve.
 * The tap handler stores the member in staffData, and the later steps read it from there. Both
 * steps write the same portrait, level and bar widgets, so ShowBefore has to run first.
 */
#include "progression/staff/StaffPopupPanel.h"

#include "core/design/StaffData.h"
#include "core/support/SceneEventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/staff/StaffSkillText.h"
#include "progression/staff/StaffSpecificPanel.h"
#include "ui/panels/UI_Panel.h"
#include "ui/widgets/Children.h"

namespace velmora {
namespace {

constexpr float kBeforeSeconds = 0.5f;

}  // namespace

void StaffPopupPanel::Awake() {
    StaffSpecificPanel::onUpgradeButtonTap.Add(this, &StaffPopupPanel::OnUpgradeButtonTap);
}

void StaffPopupPanel::OnUpgradeButtonTap(const std::shared_ptr<StaffData>& staff) {
    staffData = staff;
    uiPanel->Show();
    // StaffSpecificPanel raises the saved level before the event, so this is the new level and
    // Celebrate takes lv - 1 as the old one.
    Restart(animation, Celebrate(SavedLv().value()));
}

engine::Routine StaffPopupPanel::Celebrate(int lv) {
    ShowBefore(lv);
    co_await engine::Seconds(kBeforeSeconds);

    const float target = ShowAfter(lv);
    // ShowAfter has just set the bar to its final fill to obtain the target, so it is emptied
    // before the first frame wait. With a target of 0.4, a curve value of 0.5 gives a fill of 0.2;
    // a target of 0 skips the loop.
    imgExpFill->fillAmount = 0;
    for (float elapsed = 0; elapsed < lerpTimer && imgExpFill->fillAmount < target;) {
        co_await engine::NextFrame();
        elapsed += engine::Time::Delta();
        imgExpFill->fillAmount = lerpCurve(elapsed / lerpTimer) * target;
    }
}

void StaffPopupPanel::ShowBefore(int lv) {
    txtName->SetText(staffData->m_displayName());
    txtBonusInfoBefore->SetText(StaffSkillText(*staffData, lv - 1));
    txtBonusInfoAfter->SetText(StaffSkillText(*staffData, lv, SkillFigures::Highlighted));
    ShowPortrait();
    ShowLevel(lv - 1);
    txtExp->SetText("");
    imgExpFill->fillAmount = 1;
    SetAllActive(objsLocked, false);
    SetAllActive(objsReadyToUpgrade, false);
    objAfter->SetActive(false);
    objBefore->SetActive(true);
}

float StaffPopupPanel::ShowAfter(int lv) {
    objBefore->SetActive(false);
    objAfter->SetActive(true);
    sceneEventTrigger->TriggerMe();

    const auto cards = CardProgress::Of(*staffData, lv);
    ShowLevel(lv);
    ShowCardBar(cards);
    SetAllActive(objsReadyToUpgrade, cards && cards->IsEnough());
    return imgExpFill->fillAmount;
}

}  // namespace velmora
