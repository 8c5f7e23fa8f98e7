/*
 * Shows a staff card from a loot box and animates its card bar. ParseData stores the staff and the
 * gain and draws the final state; StartLerpAnimation then has CountUp go back by that gain and
 * climb to the saved count. ParseData must therefore come first, with the gained cards already in
 * the save.
 */
#include "rewards/lootbox/LootBoxContent.h"

#include "core/design/StaffData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/widgets/Children.h"

namespace velmora {
namespace {

constexpr float kSecondsBeforeCounting = 0.5f;

}  // namespace

void LootBoxContent::ParseData(std::shared_ptr<StaffData> staff, const SuperBigFloat& gained, bool isNewStaff,
                               bool isBonusStaff) {
    staffData = std::move(staff);
    amount = gained;
    objNewStaff->SetActive(isNewStaff);
    objBonusStaff->SetActive(isBonusStaff);
    txtTitle->SetText(staffData->m_displayName());

    const engine::TermParams count{{"CARD_AMOUNT", amount.ToString("f0")}};
    if (txtAmount) txtAmount->SetText(engine::Term("txt_panel_loot_box_staff_exp_gained_00", count));
    if (txtAmountMini) txtAmountMini->SetText(engine::Term("txt_panel_loot_box_finalize_staff_exp_gained_00", count));
    ShowPortrait();
    RefreshExperienceVisualize();
}

void LootBoxContent::RefreshExperienceVisualize() {
    const auto lv = SavedLv();
    if (!lv) return;
    const auto cards = CardProgress::Of(*staffData, *lv);
    ShowLevel(*lv);
    ShowCardBar(cards);
    // Without a next level `cards` is empty, and the level-up marks go off.
    SetAllActive(objsLevelUp, cards && cards->IsEnough());
}

void LootBoxContent::StartLerpAnimation() {
    isNeedToRestart = !GetObject().IsActive();
    if (!isNeedToRestart) Restart(barAnimation, CountUp());
}

void LootBoxContent::OnEnable() {
    if (isNeedToRestart) StartLerpAnimation();
}

engine::Routine LootBoxContent::CountUp() {
    const auto lv = SavedLv();
    const auto now = lv ? CardProgress::Of(*staffData, *lv) : std::nullopt;
    // At the top level there is nothing to count towards.
    if (!now) co_return;

    // Holding 12 after a gain of 5, the count starts at 7. The floor at 0 covers a gain larger
    // than what is held now.
    CardProgress shown{std::max(now->held.Minus(amount), SuperBigFloat()), now->needed};
    ShowCount(shown);
    co_await engine::Seconds(kSecondsBeforeCounting);

    for (float elapsed = 0; elapsed < lerpTimer && shown.Fill() < now->Fill();) {
        elapsed += engine::Time::Delta();
        const float share = std::min(lerpCurve(elapsed / lerpTimer) / lerpTimer, 1.0f);
        // The share is taken of the gap that is left, so steps shrink: at 0.2, a gap of 10 moves
        // by 2, then by 1.6.
        shown.held.Add(now->held.Minus(shown.held).Multiply(share));
        ShowCount(shown);
        co_await engine::NextFrame();
    }
    // The shrinking steps can stop short, so the exact count is drawn last. With a lerpTimer of 0
    // the loop is skipped and this line alone sets the result.
    ShowCount(*now);
}

// The bar moves smoothly while the figure shows whole cards.
void LootBoxContent::ShowCount(const CardProgress& cards) {
    txtExp->SetText(cards.held.ToString("f0") + "/" + cards.needed.ToString("f0"));
    imgExpFill->fillAmount = cards.Fill();
    SetAllActive(objsLevelUp, cards.IsEnough());
}

}  // namespace velmora
