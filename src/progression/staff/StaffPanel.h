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

    engine::Wired<UI_Panel> uiPanel{this, "uiPanel"};
    engine::Wired<engine::Object> objStaffGroup{this, "objStaffGroup"}, parentActiveStaff{this, "parentActiveStaff"},
        parentUndiscoveredStaff{this, "parentUndiscoveredStaff"};
    engine::Template objStaffContentPrefab;
    std::vector<engine::Ref<engine::Object>> objsActiveStaff, objsUndiscoveredStaff, objsLocked;
    engine::Wired<engine::Label> txtUnlockAtLv{this, "txtUnlockAtLv"};
    engine::Wired<SmallNotification> smallNotification{this, "smallNotification"};
    engine::Wired<engine::Button> btnIAPChest{this, "btnIAPChest"};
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
