#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "rewards/lootbox/LootBoxData.h"
#include "shop/catalogue/IAPData.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace velmora {

class UI_Panel;

// Tells what a loot box holds at the least, before it is bought. Opened from a shop tile it can buy the box too.
class LootBoxInfoPanel : public engine::Component {
public:
    // Asks the shop to run the purchase of that catalogue uid.
    static inline engine::Event<const std::string&> onOpenLootBoxAgain;

    engine::Wired<UI_Panel> uiPanel{this, "uiPanel"};
    engine::Wired<engine::Image> imgIcon{this, "imgIcon"};
    engine::Ref<engine::Label> txtName, txtTotalHeartAmount, txtTotalMinEXPAmount, txtMinEXPCommonAmount,
        txtMinEXPRareAmount, txtMinEXPEpicAmount;
    engine::Ref<engine::Object> objTotalHeart, objTotalMinEXP, objMinEXPCommon, objMinEXPRare, objMinEXPEpic;

    engine::Ref<engine::Object> objButtonGroup, objBuy, objBuyNotEnough, objWatchAds, objWatchAdsCooldown;
    engine::Ref<engine::Button> btnBuy, btnBuyNotEnough, btnWatchAds;
    std::vector<engine::Ref<engine::Label>> txtsPrice;
    std::vector<engine::Ref<engine::Object>> objsCurrencyIcon;
    engine::Wired<engine::Label> txtWatchAdsAmount{this, "txtWatchAdsAmount"},
        txtWatchAdsCooldown{this, "txtWatchAdsCooldown"};

    void IAPContent_onLootBoxInfoTap(const IAPContentData& product, const std::string& price);
    void IAPAdditionalDescription_onLootBoxInfoTap(const IAPContentData& product, const std::string& price);
    void OnBuyOrWatchAds();

private:
    void Awake() override;
    void OnLootBoxInfoTap(const IAPContentData& product, const std::string& price, bool isHideAllButtons);
    void ShowContents(const LootBoxData::Data& box);
    void ShowOffer(const IAPContentData& product, const std::string& price);

    std::string productUid;
};

}  // namespace velmora
