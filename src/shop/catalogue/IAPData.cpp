/*
 * Gives the shop's products their texts, finds catalogue rows by uid or by reward, and lists the
 * fields of each record for storage. A text is looked up under the product's UID plus a fixed
 * suffix, so a new product needs matching terms but no code. The look-ups hand out shared pointers
 * to the catalogue's own rows, not copies.
 */
#include "shop/catalogue/IAPData.h"

#include "platform/storage/Record.h"
#include "platform/text/Terms.h"
#include "ui/text/LocalizationHelper.h"

namespace velmora {

// For the UID "SP01" the term is "SP01_NAME". Unlike the descriptions below, the name is asked for
// without a fallback, so each product shown should have this term.
std::string IAPContentData::m_Name() const {
    return engine::Term(UID + "_NAME");
}

// A product has only the texts that suit it, so the rest may be absent.
std::string IAPContentData::m_Description() const {
    return LocalizationHelper::GetTerm(UID + "_DESC", {});
}

std::string IAPContentData::m_DescriptionShort1() const {
    return LocalizationHelper::GetTerm(UID + "_DESC_SHORT01", {});
}

// The only description that falls back on the row's own text: without a term, `CoinDescription`
// from the catalogue is used.
std::string IAPContentData::m_CoinDescription() const {
    return LocalizationHelper::GetTerm(UID + "_COIN_DESC", CoinDescription);
}

// Passes an empty fallback, as do the heart, chest, booster, structure and staff texts below; the
// row's column of the same name is not consulted.
std::string IAPContentData::m_GemDescription() const {
    return LocalizationHelper::GetTerm(UID + "_GEM_DESC", {});
}

std::string IAPContentData::m_HeartDescription() const {
    return LocalizationHelper::GetTerm(UID + "_HEART_DESC", {});
}

std::string IAPContentData::m_ChestDescription() const {
    return LocalizationHelper::GetTerm(UID + "_CHEST_DESC", {});
}

std::string IAPContentData::m_BoosterDescription() const {
    return LocalizationHelper::GetTerm(UID + "_BOOSTER_DESC", {});
}

std::string IAPContentData::m_StructureDescription() const {
    return LocalizationHelper::GetTerm(UID + "_STRUCTURE_DESC", {});
}

std::string IAPContentData::m_StaffDescription() const {
    return LocalizationHelper::GetTerm(UID + "_STAFF_DESC", {});
}

// Gives null when no row has this uid, so check the result before use.
std::shared_ptr<IAPContentData> IAPData::GetIAPContentData(std::string_view uid) const {
    return FindRow(iapContents, &IAPContentData::UID, uid);
}

std::shared_ptr<IAPContentData> IAPData::GetIAPContentDataByLootBoxReward(std::string_view lootBoxRewardUID) const {
    for (const auto& row : iapContents) {
        // Both conditions must hold, which is why this is a loop of its own: a bundle that grants
        // the same loot box is passed over, and only a row sold as a chest counts.
        if (row->StoreType == IAPContentRewardData::StoreType::Chest && row->ChestReward == lootBoxRewardUID)
            return row;
    }
    return nullptr;
}

std::shared_ptr<IAPContentData> IAPData::GetIAPContentDataByStructuresReward(
    std::string_view structuresRewardUID) const {
    // Any kind of product counts here, bundles included, as the store type is not compared.
    return FindRow(iapContents, &IAPContentData::StructureReward, structuresRewardUID);
}

// A staff member is premium as soon as one row grants it, whatever that row's payment type and
// whether or not it is in use.
bool IAPData::IsSpecificStaffPremium(std::string_view uid) const {
    return FindRow(iapContents, &IAPContentData::StaffReward, uid) != nullptr;
}

// Ties each stored name to its member. A new column needs a line here as well as a member, or the
// member keeps its default; changing a quoted name cuts the link to data stored under the old one.
void IAPContentData::Fields(engine::Record& r) {
    r("Use", Use);
    r("UID", UID);
    r("LinkStructures", LinkStructures);
    r("Name", Name);
    r("BundleType", BundleType);
    r("StoreType", StoreType);
    r("PurchaseType", PurchaseType);
    r("PurchaseCost", PurchaseCost);
    r("TimesValue", TimesValue);
    r("Sku", Sku);
    r("IsConsumable", IsConsumable);
    r("ShowTimer", ShowTimer);
    r("Amount", Amount);
    r("CooldownTimer", CooldownTimer);
    r("Rarity", Rarity);
    r("IsOneTimeDeal", IsOneTimeDeal);
    r("IsMostPopular", IsMostPopular);
    r("IsHot", IsHot);
    r("CoinReward", CoinReward);
    r("GemReward", GemReward);
    r("HeartReward", HeartReward);
    r("ChestReward", ChestReward);
    r("BoosterReward", BoosterReward);
    r("BoosterRewardAmount", BoosterRewardAmount);
    r("StructureReward", StructureReward);
    r("StaffReward", StaffReward);
    r("CoinDescription", CoinDescription);
    r("GemDescription", GemDescription);
    r("HeartDescription", HeartDescription);
    r("ChestDescription", ChestDescription);
    r("BoosterDescription", BoosterDescription);
    r("StructureDescription", StructureDescription);
    r("StaffDescription", StaffDescription);
}

void IAPData::Fields(engine::Record& r) {
    r("iapContents", iapContents);
}

void IAPRewardData::Fields(engine::Record& r) {
    // The base class lists its own fields, and this call is what includes them; without it only
    // the three art fields below would be handled.
    ObjectData::Fields(r);
    r("iconChestClose", iconChestClose);
    r("iconChestOpen", iconChestOpen);
    r("videoClip", videoClip);
}

}  // namespace velmora
