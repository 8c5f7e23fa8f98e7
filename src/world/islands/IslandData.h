#pragma once

#include "core/design/ObjectData.h"
#include "progression/skins/StructuresSkinsData.h"

namespace velmora {

// The design row of a set of islands, which wear one skin together.
struct IslandData : ObjectData {
    std::string iconSquare;
    int unlockAtLv = 0;
    Rows<StructuresSkinsData> skinsDatas;  // linked by Database::Link

    bool IsHadMoreThanOneSkins() const { return skinsDatas.size() > 1; }
    std::shared_ptr<StructuresSkinsData> GetSkinsDataByUID(std::string_view uid) const {
        return FindRow(skinsDatas, &ObjectData::uniqueID, uid);
    }

    void Fields(engine::Record& r);
};

}  // namespace velmora
