/*
 * Combines decorations and directly watched structures into one unlocked state, where a single
 * built one is enough. Decorations announce every refresh, so the result is worked out again as
 * each of them settles.
 */
#include "world/islands/InActiveWholeIsland.h"

#include "core/Data.h"
#include "core/save/PlayerSave.h"
#include "ui/widgets/Children.h"
#include "world/islands/InActiveIsland.h"
#include "world/islands/Island_Skin_Controller.h"
#include "world/structures/StructuresData.h"

namespace velmora {

void InActiveWholeIsland::Awake() {
    InActiveIsland::onStateChange.Add(this, &InActiveWholeIsland::Refresh);
    Island_Skin_Controller::onIslandSkinChanged.Add(this, &InActiveWholeIsland::Refresh);
}

void InActiveWholeIsland::Refresh() {
    // Asking the decoration takes its reverse setting into account, so both kinds can be mixed.
    // Empty entries are skipped.
    const auto seesBuilt = [](const auto& decoration) { return decoration && !decoration->IsInActive(); };
    const auto isBuilt = [](const auto& row) {
        return Saved().inventorySaveStructures.IsStructureBuilt(row->uniqueID);
    };
    const bool isUnlocked =
        std::ranges::any_of(inActiveIslands, seesBuilt) || std::ranges::any_of(specialStructures, isBuilt);

    SetAllActive(objsInActive, !isUnlocked);
    SetAllActive(objsActive, isUnlocked);
}

}  // namespace velmora
