/*
 * Keeps an upgrade card's hire button in step with the save. Loading, a hire, and the opening or
 * filling of the upgrade panel all lead to the same refresh, which reads the hire state anew. A
 * tap only passes the card on to the hire window, which does the buying.
 */
#include "world/managers/Structure_Manager_Content.h"

#include "core/Data.h"
#include "core/save/PlayerSave.h"
#include "platform/ui/Button.h"
#include "progression/upgrades/UpgradeButton.h"
#include "progression/upgrades/UpgradePanel.h"
#include "world/managers/Structure_Manager.h"
#include "world/structures/StructuresData.h"

namespace velmora {

void Structure_Manager_Content::Awake() {
    Save().onLoaded.Add(this, &Structure_Manager_Content::Initialize);
    Structure_Manager::onManagerBought.Add(this, &Structure_Manager_Content::Initialize);
    UpgradePanel::onPanelOpened.Add(this, &Structure_Manager_Content::Initialize);
    UpgradePanel::onUpgradeButtonCreated.Add(this, &Structure_Manager_Content::Initialize);
    btnUpgradeManager->onClick.Add(this, [this] { onUpgradeManagerContentTap(*upgradeButton); });
    // A card made while its window is closed wakes too late to hear any of those.
    Initialize();
}

void Structure_Manager_Content::Initialize() {
    const auto& structure = upgradeButton->structuresData;
    // A card that has no structure yet counts as not hired until a later refresh finds one.
    const bool isHired = structure && Saved().upgrade_Manager_Inventory.IsBought(structure->uniqueID);
    objHired->SetActive(isHired);
    objNotHired->SetActive(!isHired);
}

}  // namespace velmora
