#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Record;
}

namespace velmora {

class StructuresData;

// The level and chosen skin of every structure that the save knows, and the investments bought.
// This is the source of truth for whether a structure is built. Entries are never removed.
struct InventorySaveStructures {
    struct Data {
        std::string uniqueID;
        int lv = 0;  // 0 is placed but not built
        std::string skins_uid;

        void Fields(engine::Record& r);
    };

    std::vector<Data> data;
    std::vector<std::string> investSaveData;

    Data* GetStructureSaveData(std::string_view uid);
    const Data* GetStructureSaveData(std::string_view uid) const;
    bool IsStructureBuilt(std::string_view uid) const;
    // Enters a structure with its default skin. An existing entry keeps its level.
    void AddFirstStructureSaveData(const std::string& uniqueID, int lv);
    void UpdateStructureSaveData(const StructuresData& structuresData);
    void AddLv1WhenBoughtOtherStructures(std::string_view uniqueID, int lv);

    // Empty when the structure has no entry or no choice yet.
    std::string GetSkin(std::string_view uid) const;
    void SetSkin(std::string_view uid, std::string_view skin_uid);

    void AddInvestment(std::string_view uid);
    bool HasInvestment(std::string_view uid) const;

    int GetUpgradeCount() const;
    std::vector<Data> GetPremiumsStructureInventory(std::span<const std::string> premiumUIDs) const;

    void Fields(engine::Record& r);
};

}  // namespace velmora
