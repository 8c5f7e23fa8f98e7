/*
 * Looks up and changes the saved structure entries by unique ID, and keeps a list of investment
 * UIDs beside them. Most methods go through GetStructureSaveData, whose null result means that the
 * structure has no entry. Two methods add a missing entry, while the other setters leave the list
 * as it is.
 */
#include "core/save/InventorySaveStructures.h"

#include "core/save/ListBounds.h"
#include "core/support/Lists.h"
#include "platform/storage/Record.h"
#include "world/structures/StructuresData.h"

namespace velmora {

InventorySaveStructures::Data* InventorySaveStructures::GetStructureSaveData(std::string_view uid) {
    return FindBy(data, &Data::uniqueID, uid);
}

const InventorySaveStructures::Data* InventorySaveStructures::GetStructureSaveData(std::string_view uid) const {
    return FindBy(data, &Data::uniqueID, uid);
}

bool InventorySaveStructures::IsStructureBuilt(std::string_view uid) const {
    const Data* entry = GetStructureSaveData(uid);
    // An entry alone is not enough, since one at level 0 is not built yet.
    return entry && entry->lv > 0;
}

void InventorySaveStructures::AddFirstStructureSaveData(const std::string& uniqueID, int lv) {
    // The default skin's name is the structure's ID with "00" appended, so "pier" gets "pier00".
    if (!GetStructureSaveData(uniqueID)) data.push_back({uniqueID, lv, uniqueID + "00"});
}

void InventorySaveStructures::UpdateStructureSaveData(const StructuresData& structuresData) {
    Data* entry = GetStructureSaveData(structuresData.uniqueID);
    // A structure that was never entered starts without a skin, and the next line gives it its
    // level. Adding may move the vector, so pointers fetched earlier must not be used afterwards.
    if (!entry) entry = &data.emplace_back(Data{structuresData.uniqueID, 0, ""});
    entry->lv = structuresData.CurrentLevel().thisLevel;
}

void InventorySaveStructures::AddLv1WhenBoughtOtherStructures(std::string_view uniqueID, int lv) {
    // Unlike UpdateStructureSaveData, this adds nothing when the structure is unknown.
    if (Data* entry = GetStructureSaveData(uniqueID)) entry->lv = lv;
}

std::string InventorySaveStructures::GetSkin(std::string_view uid) const {
    const Data* entry = GetStructureSaveData(uid);
    return entry ? entry->skins_uid : "";
}

void InventorySaveStructures::SetSkin(std::string_view uid, std::string_view skin_uid) {
    // Without an entry the choice is dropped, so the structure must be entered first.
    if (Data* entry = GetStructureSaveData(uid)) entry->skins_uid = skin_uid;
}

void InventorySaveStructures::AddInvestment(std::string_view uid) {
    AddOnce(investSaveData, uid);
}

bool InventorySaveStructures::HasInvestment(std::string_view uid) const {
    return Contains(investSaveData, uid);
}

int InventorySaveStructures::GetUpgradeCount() const {
    int upgrades = 0;
    for (const Data& entry : data) upgrades += entry.lv - 1;
    return upgrades;
}

std::vector<InventorySaveStructures::Data> InventorySaveStructures::GetPremiumsStructureInventory(
    std::span<const std::string> premiumUIDs) const {
    // Filters a copy, so the saved list stays whole and callers may change the result freely. The
    // order is kept, and entries at level 0 are included.
    std::vector<Data> premiums = data;
    std::erase_if(premiums, [&](const Data& entry) { return !Contains(premiumUIDs, entry.uniqueID); });
    return premiums;
}

void InventorySaveStructures::Data::Fields(engine::Record& r) {
    r("uniqueID", uniqueID);
    r("lv", lv);
    r("skins_uid", skins_uid);
}

void InventorySaveStructures::Fields(engine::Record& r) {
    r("data", data, bounds::kStructures);
    r("investSaveData", investSaveData, bounds::kInvestments);
}

}  // namespace velmora
