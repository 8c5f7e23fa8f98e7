/*
 * Builds the list of a member's levels each time the information button is tapped. Open replaces
 * the old lines with one per level row, then RefreshAllVisualize writes texts and ticks from the
 * design data and the save.
 */
#include "progression/staff/StaffInformationPopupPanel.h"

#include "core/design/StaffData.h"
#include "core/save/PlayerSave.h"
#include "platform/ui/Label.h"
#include "progression/staff/StaffSkillText.h"
#include "progression/staff/StaffSpecificPanel.h"
#include "ui/panels/UI_Panel.h"

namespace velmora {

void StaffInfomationContent::Initialize(std::string_view lv, std::string_view description, bool isTick) {
    txtLv->SetText(engine::Term("txt_panel_staff_info_content_level_00", {{"STAFF_LV", lv}}));
    txtDescription->SetText(description);
    objTicked->SetActive(isTick);
    GetObject().SetActive(true);
}

void StaffInformationPopupPanel::Awake() {
    StaffSpecificPanel::onInfoButtonTap.Add(this, &StaffInformationPopupPanel::Open);
}

void StaffInformationPopupPanel::Open(const std::shared_ptr<StaffData>& staff) {
    staffData = staff;
    // The list is emptied before its lines are destroyed, so the refresh below meets only new
    // ones.
    for (const auto& line : std::exchange(staffInfomationContents, {})) {
        line->GetObject().SetActive(false);
        line->GetObject().Destroy();
    }
    // One line per row makes a line's position equal to its level index, which the refresh relies
    // on.
    std::generate_n(std::back_inserter(staffInfomationContents), staff->datas.size(), [this] {
        return &engine::Instantiate<StaffInfomationContent>(objStaffInformationContent, *contentParentTo);
    });
    RefreshAllVisualize();
    uiPanel->Show();
}

void StaffInformationPopupPanel::RefreshAllVisualize() {
    txtName->SetText(staffData->m_displayName());
    const auto entry = Saved().staffInventory.GetData(staffData->uniqueID);
    for (int lv = 0; lv < std::ssize(staffInfomationContents); ++lv) {
        staffInfomationContents[lv]->Initialize(std::to_string(staffData->GetCurrentLvData(lv).Level),
                                                StaffSkillText(*staffData, lv), entry && entry->lv >= lv);
    }
}

}  // namespace velmora
