/*
 * Presents the reward that a tapped staff member offers and reports the player's answer. Show sets
 * isStaffCollectable in the save, keeps the member and has DescribeReward write the texts for the
 * entry's level. Confirming clears that flag and raises onSuccess with the kept member, while the
 * other button only hides the window and leaves the flag set. Nothing is credited here. The world
 * arrives through onWorldSpawned and must be there before a soft currency reward is described.
 */
#include "progression/staff/StaffRewardCollectPanel.h"

#include "core/assets/AssetLoader.h"
#include "core/design/StaffData.h"
#include "core/numbers/AmountText.h"
#include "core/save/PlayerSave.h"
#include "core/startup/GameController.h"
#include "guests/staff/Staff.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "rewards/SpanTerm.h"
#include "ui/panels/UI_Panel.h"
#include "world/World.h"

namespace velmora {
namespace {

using enum StaffBuffType::Type;

// The skill's distance from the first tap skill is its index in rewardsCollect, so the enum and
// the array must keep the same order. An earlier skill is clamped to 0 and shows the first view;
// one past the fifth matches no view, and all stay off.
size_t ViewOf(StaffBuffType::Type skill) {
    return std::max(static_cast<int>(skill) - static_cast<int>(TapToGiveSoftCurrencyPeriodOfTime), 0);
}

std::string BoostText(std::string_view termFamily, const StaffData::Data& row) {
    const SpanTerm span(row.GetBuffParameter2Float());
    return engine::Term(span.KeyFromHours(termFamily), span.Params(row.GetBuffParameter1Float()));
}

}  // namespace

void StaffRewardCollectPanel::Awake() {
    GameController::onWorldSpawned.Add(this, [this](World& spawned) { world = spawned; });
    Staff::onTapShow.Add(this, &StaffRewardCollectPanel::Show);
    continueCollectButton->onClick.Add(this, &StaffRewardCollectPanel::Collect);
    xCollectButton->onClick.Add(this, [this] { uiPanel->Hide(); });
}

void StaffRewardCollectPanel::Show(const std::shared_ptr<StaffData>& staff,
                                   const std::shared_ptr<StaffInventory::Data>& entry) {
    Saved().isStaffCollectable = true;
    m_StaffData = staff;
    AssetLoader::LoadSprite(staff->icon, *imgIcon);
    txtName->SetText(staff->m_displayName());
    for (size_t i = 0; i < rewardsCollect.size(); ++i) rewardsCollect[i]->SetActive(i == ViewOf(staff->Buff_Type));
    DescribeReward(entry->lv);
    uiPanel->Show();
}

void StaffRewardCollectPanel::DescribeReward(int lv) {
    const StaffData::Data& row = m_StaffData->GetCurrentLvData(lv);
    SuperBigFloat amount;
    switch (m_StaffData->Buff_Type) {
        case TapToGiveSoftCurrencyPeriodOfTime:
            // Parameter 1 is a factor on the idle earning here but the amount itself in the next
            // case: a 3 means three times the earning here and plain 3 there.
            amount = world->GetIdleEarning(true).Multiply(row.GetBuffParameter1Float());
            break;
        case TapToGiveHardCurrencyPeriodOfTime:
        case TapToGiveHeartCurrencyPeriodOfTime: amount = row.GetBuffParameter1Float(); break;
        case TapToGiveCoinBoosterPeriodOfTime:
            txtCashBoosterTimerCollect->SetText(BoostText("txt_panel_staff_reward_collect_coin_booster", row));
            break;
        case TapToGiveFireworksPeriodOfTime:
            txtSpeedBoosterTimerCollect->SetText(BoostText("txt_panel_staff_reward_collect_speed_booster", row));
            break;
        default: break;
    }
    for (const auto& text :
         {txtSoftCurrencyRewardCollect, txtHardCurrencyRewardCollect, txtHeartCurrencyRewardCollect}) {
        text->SetText(AmountText(amount));
    }
}

void StaffRewardCollectPanel::Collect() {
    // Cleared before onSuccess, so its listeners already find the flag down.
    Saved().isStaffCollectable = false;
    uiPanel->Hide();
    onSuccess(*m_StaffData);
}

}  // namespace velmora
