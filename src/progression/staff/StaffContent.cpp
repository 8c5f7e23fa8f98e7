/*
 * Fills a roster card from its design row and the save, and redraws it when the language changes.
 * A tap passes on the member together with its shared save entry.
 */
#include "progression/staff/StaffContent.h"

#include "core/design/StaffData.h"
#include "core/save/PlayerSave.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "ui/widgets/Children.h"

namespace velmora {

void StaffContent::Awake() {
    btnUpgrade->onClick.Add(this, &StaffContent::OnTap);
    engine::Terms::onLanguageChanged.Add(this, &StaffContent::Refresh);
}

void StaffContent::Initialize(std::shared_ptr<StaffData> staff) {
    staffData = std::move(staff);
    Refresh();
}

void StaffContent::Refresh() {
    txtTitle->SetText(staffData->m_displayName());
    ShowPortrait();
    // Without a saved level these parts are left untouched, and the locked objects are shown
    // instead.
    if (const auto lv = SavedLv()) {
        const auto cards = CardProgress::Of(*staffData, *lv);
        ShowLevel(*lv);
        ShowCardBar(cards);
        // At the top level there is no progress, so the level-up mark is off although the bar is
        // full.
        SetAllActive(objsLevelUp, cards && cards->IsEnough());
    }
    SetAllActive(objsLocked, !IsUnlocked());
}

void StaffContent::OnTap() {
    if (const auto entry = Saved().staffInventory.GetData(staffData->uniqueID)) onStaffContentTap(staffData, entry);
}

}  // namespace velmora
