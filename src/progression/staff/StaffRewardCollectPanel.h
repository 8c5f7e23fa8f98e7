#pragma once

#include <array>
#include <memory>

#include "platform/scene/Component.h"
#include "progression/staff/StaffInventory.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace velmora {

class UI_Panel;
class World;
struct StaffData;

// Shows what a tapped staff member has to give. The figure pays when the player confirms; otherwise it stays ready.
class StaffRewardCollectPanel : public engine::Component {
public:
    static inline engine::Event<const StaffData&> onSuccess;

    engine::Wired<UI_Panel> uiPanel{this, "uiPanel"};
    engine::Wired<engine::Image> imgIcon{this, "imgIcon"};
    engine::Ref<engine::Label> txtName;
    std::array<engine::Ref<engine::Object>, 5> rewardsCollect;  // coins, gems, hearts, coin booster, fireworks
    engine::Wired<engine::Label> txtSoftCurrencyRewardCollect{this, "txtSoftCurrencyRewardCollect"},
        txtHardCurrencyRewardCollect{this, "txtHardCurrencyRewardCollect"},
        txtHeartCurrencyRewardCollect{this, "txtHeartCurrencyRewardCollect"},
        txtCashBoosterTimerCollect{this, "txtCashBoosterTimerCollect"},
        txtSpeedBoosterTimerCollect{this, "txtSpeedBoosterTimerCollect"};
    engine::Wired<engine::Button> continueCollectButton{this, "continueCollectButton"},
        xCollectButton{this, "xCollectButton"};

private:
    void Awake() override;
    void Show(const std::shared_ptr<StaffData>& staff, const std::shared_ptr<StaffInventory::Data>& entry);
    void DescribeReward(int lv);
    void Collect();

    engine::Ref<World> world;
    std::shared_ptr<StaffData> m_StaffData;
};

}  // namespace velmora
