#pragma once

#include "platform/motion/Curve.h"
#include "progression/staff/StaffCardView.h"

namespace velmora {

class SceneEventTrigger;
class UI_Panel;

// Celebrates a level-up: the member as it was, then, with a flourish, as it is now.
class StaffPopupPanel : public StaffCardView {
public:
    engine::Wired<UI_Panel> uiPanel{this, "uiPanel"};
    engine::Ref<engine::Label> txtName, txtBonusInfoBefore, txtBonusInfoAfter;
    std::vector<engine::Ref<engine::Object>> objsLocked, objsReadyToUpgrade;
    engine::Wired<engine::Object> objBefore{this, "objBefore"}, objAfter{this, "objAfter"};
    engine::Wired<SceneEventTrigger> sceneEventTrigger{this, "sceneEventTrigger"};  // fired at the switch
    float lerpTimer = 0;  // seconds that the card bar takes to fill
    engine::Curve lerpCurve;

    void OnUpgradeButtonTap(const std::shared_ptr<StaffData>& staff);

private:
    void Awake() override;
    engine::Routine Celebrate(int lv);
    void ShowBefore(int lv);
    // Returns how full the card bar is to become.
    float ShowAfter(int lv);

    engine::RoutineHandle animation;
};

}  // namespace velmora
