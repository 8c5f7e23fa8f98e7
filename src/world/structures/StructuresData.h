#pragma once

#include "core/design/ObjectData.h"
#include "progression/skins/StructuresSkinsData.h"
#include "world/structures/StructureLevelData.h"

namespace velmora {

// The design row of one ride, pier, bridge or facility: its level table, kind and skins.
class StructuresData : public ObjectData {
public:
    std::string iconSquare;
    bool isNotShowOnUpgradePanel = false;
    std::vector<StructureLevelData> levels;
    bool isMonorail = false;
    bool isPier = false;
    bool isBridge = false;
    bool isAd = false;
    std::string sharedSkinsUID;  // the structure whose skins this one shares, if any

    // Linked by Database::Link. The first skin is the default.
    Rows<StructuresSkinsData> skinsDatas;
    std::shared_ptr<StructuresData> shared_skinsDatas;

    void Fields(engine::Record& r);
};

}  // namespace velmora
