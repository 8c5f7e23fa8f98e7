#pragma once

#include "progression/staff/StaffCardView.h"
#include "progression/staff/StaffInventory.h"

namespace engine {
class Button;
}

namespace velmora {

class UI_Panel;

// One staff member in full, and the place where a level is bought with hearts and cards.
// The shop's offers open it read-only: at the first level, with no cards and no buttons.
class StaffSpecificPanel : public StaffCardView {
public:
    using StaffEvent = engine::Event<const std::shared_ptr<StaffData>&>;

    static inline StaffEvent onUpgradeButtonTap;  // after the level has been bought
    static inline StaffEvent onNotEnoughCostTap;
    static inline StaffEvent onInfoButtonTap;

    engine::Wired<UI_Panel> uiPanel{this, "uiPanel"};
    engine::Ref<engine::Label> txtName, txtDescription, txtBonusInfo;
    std::vector<engine::Ref<engine::Label>> txtsUpgradeToLv, txtsUpgradeCost;
    std::vector<engine::Ref<engine::Image>> imgsUpgradeCostCurrency;
    std::vector<engine::Ref<engine::Object>> objsLocked, objsReadyToUpgrade, objsNotEnough;
    engine::Ref<engine::Button> btnUpgrade, btnInfo, btnUpgradeNotEnough;
    engine::Wired<engine::Object> objButtonGroup{this, "objButtonGroup"}, objMax{this, "objMax"};

    int currentLv() const { return m_StaffInventoryData ? m_StaffInventoryData->lv : 0; }
    bool IsUnlocked() const { return m_StaffInventoryData != nullptr; }

private:
    void Awake() override;
    void Open(std::shared_ptr<StaffData> staff, std::shared_ptr<StaffInventory::Data> entry, bool isReadOnly);
    void OpenReadOnly(const std::string& uid);
    void LevelUp();
    void OnNotEnoughTap();
    void Refresh();
    void RefreshCardBar();
    void RefreshOffer();

    std::shared_ptr<StaffInventory::Data> m_StaffInventoryData;
    bool isHideAllButtons = false;
};

}  // namespace velmora
