/*
 * Fills and opens the window that lists what a loot box is sure to hold. Taps on two kinds of shop
 * tile arrive as events, and both handlers meet in OnLootBoxInfoTap, which looks up the box,
 * writes its contents, then the offer, and shows the window last. The product's uid is kept from
 * that moment, because the buttons carry no product of their own and pass only this uid on.
 */
#include "rewards/lootbox/LootBoxInfoPanel.h"

#include "core/Data.h"
#include "core/assets/AssetLoader.h"
#include "core/design/Database.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "rewards/lootbox/LootBoxOffer.h"
#include "shop/tiles/IAPAdditionalDescription.h"
#include "shop/tiles/IAPContent.h"
#include "ui/panels/UI_Panel.h"
#include "ui/widgets/Children.h"

namespace velmora {
namespace {

// A minimum of 0 hides the whole line instead of showing a zero.
void ShowMinimum(engine::Object& line, engine::Label& text, float cards) {
    line.SetActive(cards > 0);
    text.SetText(engine::FormatNumber(cards));
}

}  // namespace

void LootBoxInfoPanel::Awake() {
    IAPContent::onLootBoxInfoTap.Add(this, &LootBoxInfoPanel::IAPContent_onLootBoxInfoTap);
    IAPAdditionalDescription::onLootBoxInfoTap.Add(this, &LootBoxInfoPanel::IAPAdditionalDescription_onLootBoxInfoTap);
    FollowVideoBoxCooldown(*txtWatchAdsCooldown);
    for (const auto& button : {btnBuy, btnBuyNotEnough, btnWatchAds}) {
        button->onClick.Add(this, &LootBoxInfoPanel::OnBuyOrWatchAds);
    }
}

void LootBoxInfoPanel::IAPContent_onLootBoxInfoTap(const IAPContentData& product, const std::string& price) {
    OnLootBoxInfoTap(product, price, false);
}

void LootBoxInfoPanel::IAPAdditionalDescription_onLootBoxInfoTap(const IAPContentData& product,
                                                                 const std::string& price) {
    UI_Panel::HideLast();
    OnLootBoxInfoTap(product, price, true);
}

void LootBoxInfoPanel::OnLootBoxInfoTap(const IAPContentData& product, const std::string& price,
                                        bool isHideAllButtons) {
    const auto box = Design().GetLootBoxData(product.ChestReward);
    // An unknown box leaves everything as it was: no text has been written yet, and productUid
    // still names the earlier product.
    if (!box) return;
    productUid = product.UID;
    if (const auto art = Design().GetIAPRewardData(product.UID)) AssetLoader::LoadSprite(art->iconChestClose, *imgIcon);
    ShowContents(*box);
    ShowOffer(product, price);
    objButtonGroup->SetActive(!isHideAllButtons);
    uiPanel->Show();
}

void LootBoxInfoPanel::ShowContents(const LootBoxData::Data& box) {
    txtName->SetText(box.m_name());
    txtTotalHeartAmount->SetText(engine::FormatNumber(box.HeartMin) + " - " + engine::FormatNumber(box.HeartMax));
    objTotalHeart->SetActive(box.HeartMax > 0);
    // Minimums of 10, 2 and 0 give a total of 12 here and hide the epic line below.
    ShowMinimum(*objTotalMinEXP, *txtTotalMinEXPAmount, box.NormalCommonMin + box.NormalRareMin + box.NormalEpicMin);
    ShowMinimum(*objMinEXPCommon, *txtMinEXPCommonAmount, box.NormalCommonMin);
    ShowMinimum(*objMinEXPRare, *txtMinEXPRareAmount, box.NormalRareMin);
    ShowMinimum(*objMinEXPEpic, *txtMinEXPEpicAmount, box.NormalEpicMin);
}

void LootBoxInfoPanel::ShowOffer(const IAPContentData& product, const std::string& price) {
    using enum IAPContentRewardData::PurchaseType;
    const bool isVideo = product.PurchaseType == WatchVideo;
    const int opensLeft = VideoOpensLeft(product);

    SetAllActive(objsCurrencyIcon, product.PurchaseType == Gem);
    for (const auto& text : txtsPrice) text->SetText(price);
    // CanAffordBox is true for whatever is not priced in gems, so isVideo has to keep a video box
    // out here. Exactly one of the four objects ends up active: a video box with 0 opens left
    // shows the cooldown, a gem box above the player's balance shows objBuyNotEnough.
    objBuy->SetActive(!isVideo && CanAffordBox(product));
    objBuyNotEnough->SetActive(!CanAffordBox(product));
    txtWatchAdsAmount->SetText(std::to_string(opensLeft));
    objWatchAds->SetActive(isVideo && opensLeft > 0);
    objWatchAdsCooldown->SetActive(isVideo && opensLeft <= 0);
}

// All three buttons end here, btnBuyNotEnough too, so the listener also receives uids of boxes
// that the player cannot afford.
void LootBoxInfoPanel::OnBuyOrWatchAds() {
    uiPanel->Hide();
    onOpenLootBoxAgain(productUid);
}

}  // namespace velmora
