#pragma once

#include "platform/scene/Component.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace velmora {

struct IAPContentData;
struct ProductReward;

// One thing that a product gives: a small slot on a tile, or a full line in the offer pop-up.
// Any of its widgets may be missing from a layout.
class IAPAdditionalDescription : public engine::Component {
public:
    // A chest's row and its price text.
    static inline engine::Event<const IAPContentData&, const std::string&> onLootBoxInfoTap;
    static inline engine::Event<const std::string&> onStaffInfoTap;

    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Label> txtName, txtDescription, txtRewardAmount, txtCoinBoosterMultiplier, txtTotalDailyReward;
    engine::Ref<engine::Object> objRewardAmount, objTotalDailyReward, objIconStaffAndStructureType;
    std::vector<engine::Ref<engine::Object>> objsCoinBoosterTier;
    engine::Ref<engine::Button> btnStaffInfo, btnLootBoxInfo;

    void Initialize(const ProductReward& reward);
    // Gives the line its info button, unless the chest is one that a video pays for.
    void ShowLootBoxType(std::shared_ptr<IAPContentData> chest, std::string price);
    void TurnOff() { GetObject().SetActive(false); }

private:
    void Awake() override;

    std::shared_ptr<IAPContentData> m_IAPContentData;
    std::string iapPrice;
    std::string staffUID;
};

}  // namespace velmora
