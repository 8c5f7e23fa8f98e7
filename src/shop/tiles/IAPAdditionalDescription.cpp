#include "shop/tiles/IAPAdditionalDescription.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "shop/catalogue/Products.h"
#include "shop/tiles/OptionalWidgets.h"
#include "shop/tiles/ProductReward.h"

namespace velmora {
namespace {

size_t BoosterTier(float multiplier) {
    if (multiplier >= 8) return 2;
    return multiplier >= 4 ? 1 : 0;
}

}  // namespace

void IAPAdditionalDescription::Awake() {
    if (btnStaffInfo) btnStaffInfo->onClick.Add(this, [this] { onStaffInfoTap(staffUID); });
    if (btnLootBoxInfo) btnLootBoxInfo->onClick.Add(this, [this] { onLootBoxInfoTap(*m_IAPContentData, iapPrice); });
}

void IAPAdditionalDescription::Initialize(const ProductReward& reward) {
    using Kind = ProductReward::Kind;
    Write(txtName, reward.name);
    Write(txtDescription, reward.description);
    Write(txtRewardAmount, reward.amount);
    ShowIf(objRewardAmount, !reward.amount.empty());
    Write(txtTotalDailyReward, reward.dailyTotal);
    ShowIf(objTotalDailyReward, !reward.dailyTotal.empty());
    ShowIf(objIconStaffAndStructureType, reward.kind == Kind::Staff || reward.kind == Kind::Structure);

    const bool isBooster = reward.kind == Kind::Booster;
    if (imgIcon) {
        imgIcon->sprite = reward.icon;
        imgIcon->SetEnabled(!isBooster);
    }
    for (size_t tier = 0; tier < objsCoinBoosterTier.size(); ++tier) {
        ShowIf(objsCoinBoosterTier[tier], isBooster && tier == BoosterTier(reward.multiplier));
    }
    Write(txtCoinBoosterMultiplier, isBooster ? MultiplierText(reward.multiplier) : "");

    staffUID = reward.staffUID;
    if (btnStaffInfo) btnStaffInfo->GetObject().SetActive(reward.kind == Kind::Staff);
    if (btnLootBoxInfo) btnLootBoxInfo->GetObject().SetActive(false);
    GetObject().SetActive(true);
}

void IAPAdditionalDescription::ShowLootBoxType(std::shared_ptr<IAPContentData> chest, std::string price) {
    if (!btnLootBoxInfo || chest->PurchaseType == products::PurchaseType::WatchVideo) return;
    m_IAPContentData = std::move(chest);
    iapPrice = std::move(price);
    btnLootBoxInfo->GetObject().SetActive(true);
}

}  // namespace velmora
