/*
 * Computes card progress from the save and the design rows, and draws the parts shared by the
 * staff views. A missing CardProgress means that no next level exists, and the bar then shows as
 * full.
 */
#include "progression/staff/StaffCardView.h"

#include "core/assets/AssetLoader.h"
#include "core/design/StaffData.h"
#include "core/save/PlayerSave.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/widgets/Children.h"

namespace velmora {

std::optional<CardProgress> CardProgress::Of(const StaffData& staff, int lv) {
    const StaffData::Data* next = staff.GetNextLvData(lv);
    if (!next) return std::nullopt;
    const auto* cards = Saved().staffCardInventory.GetData(staff.uniqueID);
    // A member without a card entry counts as holding 0.
    return CardProgress{cards ? cards->amount : 0, next->UpgradeComponent};
}

float CardProgress::Fill() const {
    // 5 of 20 cards give 0.25, and 25 of 20 give 1. Testing IsEnough first also avoids dividing 0
    // by a need of 0.
    return IsEnough() ? 1 : SuperBigFloat::ToFloat(held.Divide(needed));
}

std::optional<int> StaffCardView::SavedLv() const {
    const auto entry = Saved().staffInventory.GetData(staffData->uniqueID);
    return entry ? std::optional(entry->lv) : std::nullopt;
}

void StaffCardView::ShowPortrait() {
    using enum RarityType::Type;
    AssetLoader::LoadSprite(staffData->icon, *imgIcon);
    // Any rarity other than these three leaves all the frames off.
    SetAllActive(objsRarityCommon, staffData->rarity == common);
    SetAllActive(objsRarityRare, staffData->rarity == rare);
    SetAllActive(objsRarityEpic, staffData->rarity == epic);
}

void StaffCardView::ShowLevel(int lv) {
    // The parameter is an index; the label prints the Level stored in that row.
    for (const auto& text : txtsLv) text->SetText(std::to_string(staffData->GetCurrentLvData(lv).Level));
}

void StaffCardView::ShowCardBar(const std::optional<CardProgress>& cards) {
    txtExp->SetText(cards ? cards->held.ToString() + "/" + cards->needed.ToString() : TopLevelText());
    imgExpFill->fillAmount = cards ? cards->Fill() : 1;
}

std::string StaffCardView::TopLevelText() {
    return engine::Term("txt_panel_staff_specific_max_lv_00");
}

}  // namespace velmora
