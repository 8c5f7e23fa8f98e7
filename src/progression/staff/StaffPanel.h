#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace velmora {

class IAPPanel;
class SmallNotification;
class Staff;
class StaffContent;
class UI_Panel;
struct StaffData;

// The roster: a card for every staff member, hired or still to be found, and the way to the shop's chests.
// It also tells the figures in the park who is hired, by answering `Staff::onInitialize`.
class StaffPanel : public engine::Component {
public:
    // After each rebuild of the roster.
    static inline engine::Event<> onInitialized;
    // A member was obtained for the first time; the rebuild follows.
    static inline engine::Event<const std::string&> onStaffUnlock;
    static inline engine::Event<> onGoToIAPChestTap;
    // With `targetToShowIAP`, the first time the window is ever opened.
    static inline engine::Event<const std::string&> onForceShowIAPOffer;

    engine::Ref<UI_Panel> uiPanel;
    engine::Ref<engine::Object> objStaffGroup, parentActiveStaff, parentUndiscoveredStaff;
    engine::Template objStaffContentPrefab;
    std::vector<engine::Ref<engine::Object>> objsActiveStaff, objsUndiscoveredStaff, objsLocked;
    engine::Ref<engine::Label> txtUnlockAtLv;
    engine::Ref<SmallNotification> smallNotification;
    engine::Ref<engine::Button> btnIAPChest;
    std::string targetToShowIAP;

    // Every card when `uid` is empty.
    void RefreshObjectsVisualize(std::string_view uid = {});
    bool IsStaffActive(std::string_view uid) const;
    void StaffSpecificPanelOnIAPShopChestTap();

private:
    void Awake() override;
    void SortRoster();
    void RebuildRoster();
    void RegisterFigure(Staff& figure);
    void OnUnlocked(const std::string& uid);
    void OnLevelUp(const std::string& uid, int lv);
    void OnDisableStaffChanged();
    void OnOpened();
    void RefreshBadge();
    void OnChestTap();

    std::vector<std::shared_ptr<StaffData>> staffDatas;
    std::vector<engine::Ref<StaffContent>> activeStaffContents, undiscoveredStaffContents;
    engine::Ref<IAPPanel> iapPanel;
};

}  // namespace velmora
