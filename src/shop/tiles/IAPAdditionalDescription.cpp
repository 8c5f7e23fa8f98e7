/*
 * Fills one line of a product's contents: its texts, its icon and the marks for its kind. Either
 * Initialize form comes first, because it clears the marks left by the previous use and brings the
 * main icon back; the Show methods then add marks on top. Sprites arrive through a callback, which
 * also hands them to the copies of the icon. Taps on the info buttons leave as static events that
 * carry the uid or row stored earlier.
 */
#include "shop/tiles/IAPAdditionalDescription.h"

#include <initializer_list>

#include "core/assets/AssetLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "shop/catalogue/Products.h"
#include "shop/tiles/IAPContent.h"
#include "shop/tiles/OptionalWidgets.h"
#include "shop/tiles/ProductReward.h"

namespace velmora {

void IAPAdditionalDescription::Awake() {
    if (btnStaffInfo) btnStaffInfo->onClick.Add(this, &IAPAdditionalDescription::OnStaffInfoButtonTap);
    if (btnLootBoxInfo) btnLootBoxInfo->onClick.Add(this, &IAPAdditionalDescription::OnLootBoxInfoButtonTap);
}

void IAPAdditionalDescription::Initialize(std::string_view txt, std::string_view refSprite) {
    TurnOffAllSpecialObjs();
    if (imgIcon) imgIcon->GetObject().SetActive(true);
    // An empty text skips the whole block, so the old text and icon stay on the hidden line until
    // the next call with a text.
    if (!txt.empty()) {
        ShowIf(objInactive, false);
        ShowIf(objActive, true);
        Write(txtDescription, txt);
        LoadIcon(refSprite);
    }
    GetObject().SetActive(!txt.empty());
}

void IAPAdditionalDescription::Initialize(std::string_view name, std::string_view desc, bool isAmount,
                                          std::string_view amount, std::string_view refSprite) {
    // The clearing has to come first: it also hides the amount badge, which isAmount settles a few
    // lines below.
    TurnOffAllSpecialObjs();
    if (imgIcon) imgIcon->GetObject().SetActive(true);
    Write(txtName, name);
    Write(txtDescription, desc);
    ShowIf(objRewardAmount, isAmount);
    Write(txtRewardAmount, amount);
    LoadIcon(refSprite);
    GetObject().SetActive(true);
}

void IAPAdditionalDescription::LoadIcon(std::string_view refSprite) {
    // Without a sprite name the icon keeps the picture it has, so a layout can bring its own.
    if (refSprite.empty() || !imgIcon) return;
    AssetLoader::LoadSprite(refSprite, this, [this](const engine::Sprite& sprite) { OnSpriteLoaded(sprite); });
}

void IAPAdditionalDescription::OnSpriteLoaded(const engine::Sprite& sprite) {
    // An empty sprite is dropped here, which leaves the former picture on the icon and its copies.
    if (!imgIcon || !sprite) return;
    imgIcon->sprite = sprite;
    for (const auto& copy : imgsIcon) {
        if (copy) copy->sprite = sprite;
    }
}

void IAPAdditionalDescription::ShowCurrencyType(int type) {
    ShowIf(objIconCurrencyType, type != 0);
    ShowIf(objIconGemType, type == 0);
}

void IAPAdditionalDescription::ShowLootBoxType(IAPContent* tile, std::shared_ptr<IAPContentData> row) {
    m_iapContent = tile;
    m_IAPContentData = std::move(row);
    ShowIf(objIconLootBoxType, true);
    // Reads the member because row has just been moved from. With no row the button goes dead and
    // its info mark hides, as for a chest bought by video.
    const bool isInfoShown = m_IAPContentData && m_IAPContentData->PurchaseType != products::PurchaseType::WatchVideo;
    if (btnLootBoxInfo) btnLootBoxInfo->interactable = isInfoShown;
    ShowIf(objLootBoxInfo, isInfoShown);
}

void IAPAdditionalDescription::ShowStaffAndStructureType() {
    ShowIf(objIconStaffAndStructureType, true);
}

void IAPAdditionalDescription::ShowStaffInfoObject(std::string uid) {
    staffUID = std::move(uid);
}

void IAPAdditionalDescription::ShowCoinBooster(int index, float multiplier) {
    // The tier art stands in for the icon, which stays hidden until the next Initialize turns it
    // on again.
    if (imgIcon) imgIcon->GetObject().SetActive(false);
    // The sign is checked before the cast, since -1 would turn into a huge size_t. With three
    // tiers, 0 to 2 show one and 3 shows none.
    if (index >= 0 && static_cast<size_t>(index) < objsCoinBoosterTier.size())
        ShowIf(objsCoinBoosterTier[static_cast<size_t>(index)], true);
    for (const auto& label : txtCoinBoosterMultiplier) Write(label, MultiplierText(multiplier));
}

void IAPAdditionalDescription::ShowTotalDailyReward(std::string_view txt) {
    Write(txtTotalDailyReward, txt);
    ShowIf(objTotalDailyReward, true);
}

void IAPAdditionalDescription::TurnOff() {
    TurnOffAllSpecialObjs();
    GetObject().SetActive(false);
}

bool IAPAdditionalDescription::IsShow() const {
    return GetObject().IsActiveSelf();
}

void IAPAdditionalDescription::TurnOffAllSpecialObjs() {
    for (const auto& tier : objsCoinBoosterTier) ShowIf(tier, false);
    // Clears the marks but not the stored row, tile and staff uid, which stay until they are set
    // again.
    for (const engine::Ref<engine::Object>& mark : std::initializer_list<engine::Ref<engine::Object>>{
             objIconCurrencyType, objIconGemType, objIconStaffAndStructureType, objIconLootBoxType, objRewardAmount,
             objLootBoxInfo, objTotalDailyReward}) {
        ShowIf(mark, false);
    }
    if (btnStaffInfo) btnStaffInfo->GetObject().SetActive(false);
}

void IAPAdditionalDescription::OnStaffInfoButtonTap() {
    onStaffInfoTap(staffUID);
}

void IAPAdditionalDescription::OnLootBoxInfoButtonTap() {
    const auto& row = m_IAPContentData;
    // Repeats the rule of ShowLootBoxType and adds that the row must be a chest, since the event's
    // listeners are given a chest's row.
    if (!row || row->StoreType != products::StoreType::Chest || row->PurchaseType == products::PurchaseType::WatchVideo)
        return;
    // The tile may have gone with a rebuild of the shop since: the price is then the row's own.
    onLootBoxInfoTap(*row, m_iapContent ? m_iapContent->GetPriceString() : IAPContent::PriceText(*row, nullptr));
}

}  // namespace velmora
