/*
 * Runs the hire window for one structure at a time. Open takes the uid and price from the design
 * row, fills in the texts and shows the panel. CheckEnough then shows one of three states, hired,
 * affordable or too dear, and runs again when the coins change. A tap on the buy button spends the
 * coins, records the hire in the save and tells the listeners before the panel hides.
 */
#include "world/managers/Structure_Manager.h"

#include "core/Data.h"
#include "core/design/Database.h"
#include "core/numbers/AmountText.h"
#include "core/save/PlayerSave.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "progression/upgrades/UpgradeButton.h"
#include "ui/panels/UI_Panel.h"
#include "ui/text/GetTimerTextBySecond.h"
#include "world/managers/ManagerActor.h"
#include "world/managers/Structure_Manager_Content.h"
#include "world/structures/Structures.h"
#include "world/structures/StructuresData.h"

namespace velmora {

void Structure_Manager::Awake() {
    ManagerActor::onClickLocked.Add(this, [this](ManagerActor& actor) { Open(*actor.structure->structuresData); });
    Structure_Manager_Content::onUpgradeManagerContentTap.Add(
        this, [this](UpgradeButton& card) { Open(*card.structuresData); });
    Saved().softCurrency.onChangeValue.Add(this, &Structure_Manager::CheckEnough);

    btnEnough->onClick.Add(this, &Structure_Manager::OnEnoughButtonTap);
    // Neither gems nor event tokens are short here, but coins.
    btnNotEnough->onClick.Add(this, [] { onNotEnoughCost(false, false); });
}

void Structure_Manager::Open(const StructuresData& structure) {
    const auto manager = Design().data.structureManagerData.GetData(structure.uniqueID);
    // A structure without a manager row opens nothing, and the previous target and price stay as
    // they were.
    if (!manager) return;
    targetUID = manager->UID;
    cost = manager->Soft_Currency_Required;

    // A pier's manager calls boats rather than starting rides, so it is worded for that.
    txtManagerDesc->SetTerm(structure.isPier ? "txt_panel_manager_desc_pier" : "txt_panel_manager_desc_00");
    passiveDescComp->SetTerm(manager->passiveDescKey());
    activeDescComp->SetTerm(manager->activeDescKey());
    activeDescComp->SetParam("STR", structure.m_displayName());
    // The fraction is shown as a whole percentage, so 0.5 reads as 50.
    activeDescComp->SetParam("EFF", engine::FormatNumber(manager->Effect_Percent * 100, "f0"));
    activeDescComp->SetParam("DUR", GetTimerTextBySecond::ToStringMin(manager->Duration));
    for (const auto& text : txtCost) text->SetText(AmountText(cost));

    onOpen(structure);
    CheckEnough();
    uiPanel->Show();
}

void Structure_Manager::CheckEnough() {
    // Coins can change before the window was ever opened, when there is no manager to check.
    if (targetUID.empty()) return;
    const bool isHired = Saved().upgrade_Manager_Inventory.IsBought(targetUID);
    const bool isEnough = Saved().softCurrency.IsGreaterOrEqual(cost);
    objHired->SetActive(isHired);
    objEnough->SetActive(!isHired && isEnough);
    objNotEnough->SetActive(!isHired && !isEnough);
}

void Structure_Manager::OnEnoughButtonTap() {
    Structure_Manager_Inventory& hired = Saved().upgrade_Manager_Inventory;
    // The hire is tested before Spend, so a repeated tap cannot pay twice. If Spend refuses,
    // nothing is recorded or announced.
    if (hired.IsBought(targetUID) || !Saved().softCurrency.Spend(cost)) return;
    hired.Bought(targetUID);
    // The hire is in the save by now, so listeners that look it up, such as the upgrade cards,
    // find it.
    onManagerBoughtUID(targetUID);
    onManagerBought();
    uiPanel->Hide();
}

}  // namespace velmora
