/*
 * Re-evaluates a decoration after each event that may change what is built, then tells its
 * listeners. The object's active flag is the only stored result, and IsInActive works the built
 * state back out of it.
 */
#include "world/islands/InActiveIsland.h"

#include "core/Data.h"
#include "core/save/PlayerSave.h"
#include "core/startup/GameController.h"
#include "progression/upgrades/UpgradeButton.h"
#include "shop/panel/IAPPanel.h"
#include "world/islands/Island_Skin_Controller.h"
#include "world/structures/Structures.h"
#include "world/structures/StructuresData.h"

namespace velmora {

void InActiveIsland::Awake() {
    GameController::onWorldSpawned.Add(this, &InActiveIsland::Refresh);
    Structures::onPurchaseSuccess.Add(this, &InActiveIsland::Refresh);
    Structures::onFreeStructureBuilt.Add(this, &InActiveIsland::Refresh);
    Island_Skin_Controller::onIslandSkinChanged.Add(this, &InActiveIsland::Refresh);
    UpgradeButton::onPurchased.Add(this, &InActiveIsland::Refresh);
    IAPPanel::onIAPBoughtSuccess.Add(this, &InActiveIsland::Refresh);
}

bool InActiveIsland::IsInActive() const {
    return GetObject().IsActiveSelf() != reverse;
}

void InActiveIsland::Refresh() {
    const auto isBuilt = [](const std::shared_ptr<StructuresData>& row) {
        return row && Saved().inventorySaveStructures.IsStructureBuilt(row->uniqueID);
    };
    // Unbuilt with reverse off gives false == false, so it shows; built hides it. A missing row
    // counts as unbuilt.
    GetObject().SetActive((isBuilt(structuresData) || isBuilt(altStructures)) == reverse);
    // Sent after the flag is set, because listeners read it through IsInActive.
    onStateChange();
}

}  // namespace velmora
