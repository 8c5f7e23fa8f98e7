#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "rewards/ads/VideoOffer.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace velmora {

class IAPContent;
class IAPController;
class UI_Panel;
struct StaffData;

// Says what a level-up lacks, cards or hearts, and offers two ways to get it: the standing offer and the shop's chests.
class StaffCannotUpgradePanel : public engine::Component {
public:
    static inline engine::Event<> onIAPShopChestTap;
    static inline AdsEvent onAdsPrompt;

    engine::Wired<UI_Panel> uiPanel{this, "uiPanel"};
    engine::Wired<engine::Image> imgIcon{this, "imgIcon"};
    std::vector<engine::Ref<engine::Object>> objsNeedStaffCards, objsNeedHearts;
    engine::Wired<engine::Button> btnGoToIAP{this, "btnGoToIAP"};
    engine::Wired<IAPContent> iapContent{this, "iapContent"};

    void OnShow(const std::shared_ptr<StaffData>& staff);
    void OnGoToIAPTap();

private:
    void Awake() override;
    void ShowOffer();
    void ShowWhatIsMissing(const StaffData& staff);

    engine::Ref<IAPController> iapController;
};

}  // namespace velmora
