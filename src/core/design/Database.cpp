/*
 * Stores the design tables under fixed keys and answers look-ups over them, mostly by uid. Link
 * must run once the tables are filled, because the skins of a structure and its shared-skins
 * partner are looked up there and then kept on the row. The getters build on one another: a name
 * or icon getter finds its row first and passes it, null or not, to a small helper that turns a
 * missing row into empty text. Nothing here reads the player's save.
 */
#include "core/design/Database.h"

#include "platform/storage/Record.h"
#include "world/structures/StructuresData.h"

namespace velmora {

namespace {

// Works for the row types that derive from ObjectData, whose uniqueID is the key compared. Tables
// keyed by another field call FindRow directly.
template <class T>
std::shared_ptr<T> WithUid(const Rows<T>& rows, std::string_view uid) {
    return FindRow(rows, &ObjectData::uniqueID, uid);
}

// Takes a shared pointer or a plain one, so the currency look-up, which returns a raw pointer, can
// use it too.
std::string DisplayNameOf(const auto& row) {
    return row ? row->m_displayName() : std::string();
}

std::string IconOf(const auto& row, bool isSquare) {
    if (!row) return {};
    return isSquare ? row->iconSquare : row->icon;
}

}  // namespace

// Assigns whole lists instead of appending, so running it again after an import replaces the
// earlier links and does not double them.
void Database::Link() {
    const auto skinsOf = [this](std::string_view target) {
        Rows<StructuresSkinsData> skins;
        // Skins keep their table order within each list.
        std::ranges::copy_if(data.structuresSkinsDatas, std::back_inserter(skins),
                             [&](const auto& skin) { return skin->data.Target_Structure == target; });
        return skins;
    };
    for (const auto& structure : data.structuresDatas) {
        structure->skinsDatas = skinsOf(structure->uniqueID);
        // This stays null when no structure carries that uid, so readers must check it, as
        // GetSharedSkinsStructureUID does.
        structure->shared_skinsDatas = GetStructuresData(structure->sharedSkinsUID);
    }
    // A skin with an empty Target_Structure belongs to the islands, and each island gets the same
    // full list of them.
    for (const auto& island : data.islandDatas) island->skinsDatas = skinsOf("");
}

std::shared_ptr<StructuresData> Database::GetStructuresData(std::string_view uid) const {
    return WithUid(data.structuresDatas, uid);
}

std::string Database::GetStructuresName(std::string_view uid) const {
    return DisplayNameOf(GetStructuresData(uid));
}

std::string Database::GetStructuresIcon(std::string_view uid, bool isSquare) const {
    return IconOf(GetStructuresData(uid), isSquare);
}

std::shared_ptr<StaffData> Database::GetStaffData(std::string_view uid) const {
    return WithUid(data.staffData, uid);
}

std::shared_ptr<LootBoxData::Data> Database::GetLootBoxData(std::string_view uid) const {
    return FindRow(data.lootBoxData.data, &LootBoxData::Data::uid, uid);
}

std::shared_ptr<BuffData> Database::GetBuffData(std::string_view buffType) const {
    return WithUid(data.buffDatas, buffType);
}

std::shared_ptr<IAPRewardData> Database::GetIAPRewardData(std::string_view uid) const {
    return WithUid(data.iapRewardDatas, uid);
}

std::string Database::GetIAPRewardIcon(std::string_view uid) const {
    const auto art = GetIAPRewardData(uid);
    return art ? art->icon : std::string();
}

std::shared_ptr<IAPContentData> Database::GetIAPContentDataLinkStructures(std::string_view uid) const {
    return FindRow(data.iapData.iapContents, &IAPContentData::LinkStructures, uid);
}

bool Database::IsBoosterAreInIAPShop(std::string_view uid) const {
    return FindRow(data.iapData.iapContents, &IAPContentData::BoosterReward, uid) != nullptr;
}

// Gives the structures that products grant, each once and in the order of first appearance:
// rewards A, empty, B, A give A, B.
std::vector<std::string> Database::GetPremiumStructuresUIDs() const {
    std::vector<std::string> uids;
    for (const auto& product : data.iapData.iapContents) {
        const std::string& uid = product->StructureReward;
        if (!uid.empty() && std::ranges::find(uids, uid) == uids.end()) uids.push_back(uid);
    }
    return uids;
}

std::shared_ptr<StructuresSkinsData> Database::GetStructuresSkinData(std::string_view uid) const {
    return WithUid(data.structuresSkinsDatas, uid);
}

std::string Database::GetStructuresSkinName(std::string_view uid) const {
    return DisplayNameOf(GetStructuresSkinData(uid));
}

std::string Database::GetStructuresSkinIcon(std::string_view uid, bool isSquare) const {
    return IconOf(GetStructuresSkinData(uid), isSquare);
}

// Null has two causes here: the skin is unknown, or its target names no structure, as with an
// island skin, whose target is empty.
std::shared_ptr<StructuresData> Database::GetStructuresSkinStructureData(std::string_view uid) const {
    const auto skin = GetStructuresSkinData(uid);
    return skin ? GetStructuresData(skin->data.Target_Structure) : nullptr;
}

// Reads the link that Link set, so before Link has run the answer is empty even for a structure
// that shares skins.
std::string Database::GetSharedSkinsStructureUID(std::string_view uid) const {
    const auto structure = GetStructuresData(uid);
    return structure && structure->shared_skinsDatas ? structure->shared_skinsDatas->uniqueID : std::string();
}

std::shared_ptr<Event_Shop_Level_Data::Data> Database::GetEventShopData(int rewardId, int lv) const {
    return data.event_Shop_Level_Data.GetData(rewardId, lv);
}

// The pointer refers to a member of this database, so the caller must not delete it or keep it
// longer than the database. Reward types without a currency row, such as LootBox and Prestige,
// give null.
const CurrencyData* Database::GetCurrencyData(RewardData::RewardType rewardType) const {
    switch (rewardType) {
        case RewardData::RewardType::Coin: return &data.softCurrencyData;
        case RewardData::RewardType::Gem: return &data.hardCurrencyData;
        case RewardData::RewardType::Heart: return &data.heartCurrencyData;
        case RewardData::RewardType::Event: return &data.eventCurrencyData;
        default: return nullptr;
    }
}

std::string Database::GetCurrencyIcon(RewardData::RewardType rewardType) const {
    const CurrencyData* currency = GetCurrencyData(rewardType);
    return currency ? currency->icon : std::string();
}

std::string Database::GetRewardName(RewardData::RewardType rewardType) const {
    return DisplayNameOf(GetCurrencyData(rewardType));
}

// Tests for marks anywhere in the uid, not just at its start, and the order of the tests decides
// when several fit. The CC and SP branches fall through when their table has no such row; the STF
// and event1 branches answer for good.
std::string Database::GetRewardName(std::string_view uid) const {
    const auto contains = [uid](std::string_view mark) { return uid.find(mark) != uid.npos; };
    if (contains("CC")) {
        for (const auto* currency :
             {&data.softCurrencyData, &data.hardCurrencyData, &data.heartCurrencyData, &data.eventCurrencyData}) {
            if (currency->uniqueID == uid) return currency->m_displayName();
        }
    }
    if (contains("SP")) {
        if (const auto product = data.iapData.GetIAPContentData(uid)) return product->m_Name();
    }
    // Must come before the ST test: a uid with STF also contains ST and would otherwise be looked
    // up among the skins.
    if (contains("STF")) return DisplayNameOf(GetStaffData(uid));
    if (contains("event1")) return data.eventCurrencyData.m_displayName();
    return contains("ST") ? GetStructuresSkinName(uid) : std::string();
}

// The keys are part of the format of database.json, so a renamed key no longer matches files
// written before.
void Database::Data::Fields(engine::Record& r) {
    r("structuresDatas", structuresDatas);
    r("islandDatas", islandDatas);
    r("conditionData", conditionData);
    r("structureManagerData", structureManagerData);
    r("boosterData", boosterData);
    r("softCurrencyData", softCurrencyData);
    r("hardCurrencyData", hardCurrencyData);
    r("heartCurrencyData", heartCurrencyData);
    r("eventCurrencyData", eventCurrencyData);
    r("questSequence", questSequence);
    r("questData", questData);
    r("structuresSkinsDatas", structuresSkinsDatas);
    r("iapData", iapData);
    r("iapRewardDatas", iapRewardDatas);
    r("staffData", staffData);
    r("lootBoxData", lootBoxData);
    r("achievements", achievements);
    r("event_Achievements_Data", event_Achievements_Data);
    r("event_Shop_Data", event_Shop_Data);
    r("event_Shop_Level_Data", event_Shop_Level_Data);
    r("buffDatas", buffDatas);
    r("investmentData", investmentData);
    r("floatingChestBoxOrder", floatingChestBoxOrder);
    r("emojiOrder", emojiOrder);
}

// The investment totals are not stored, since RefreshInvestmentEffect rebuilds them from the save.
void Database::Fields(engine::Record& r) {
    r("data", data);
    r("structureOrder", structureOrder);
}

}  // namespace velmora
