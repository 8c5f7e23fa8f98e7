#pragma once

#include "platform/motion/Curve.h"
#include "progression/staff/StaffCardView.h"

namespace velmora {

// A staff card that came out of a loot box. Its bar can count up from the cards held before the box to those held now.
class LootBoxContent : public StaffCardView {
public:
    engine::Wired<engine::Label> txtTitle{this, "txtTitle"};
    engine::Ref<engine::Label> txtAmount, txtAmountMini;  // the reveal's and the summary's: a card has one of them
    engine::Wired<engine::Object> objNewStaff{this, "objNewStaff"}, objBonusStaff{this, "objBonusStaff"};
    std::vector<engine::Ref<engine::Object>> objsLevelUp;
    float lerpTimer = 0;  // seconds that the counting takes
    engine::Curve lerpCurve;

    void ParseData(std::shared_ptr<StaffData> staff, const SuperBigFloat& gained, bool isNewStaff, bool isBonusStaff);
    void RefreshExperienceVisualize();
    // A hidden card starts when it is next shown.
    void StartLerpAnimation();

private:
    void OnEnable() override;
    engine::Routine CountUp();
    void ShowCount(const CardProgress& cards);

    SuperBigFloat amount;
    bool isNeedToRestart = false;
    engine::RoutineHandle barAnimation;
};

}  // namespace velmora
