/*
 * Runs the skin-picking mode from start to end. Raising onPause with true makes Open build a
 * selector for each structure in the spawned world. Tapping a selector hides them, announces the
 * focus point and fills the list with cards for that structure or for the islands. Hiding the list
 * releases the structure, and the end of the camera's focus brings the selectors back, while Close
 * tears everything down. The static flag isSkinSelecting tells these handlers whether the mode is
 * still on. Separately, the static functions write unlocked, bought and worn skins into the save.
 */
#include "progression/skins/SkinsPanel.h"

#include "core/design/Database.h"
#include "core/save/PlayerSave.h"
#include "core/startup/GameController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "progression/skins/SkinsContent.h"
#include "progression/skins/SkinsSelect.h"
#include "ui/camera/CameraFocus.h"
#include "ui/panels/UI_Panel.h"
#include "ui/panels/UI_Prewarm.h"
#include "world/World.h"
#include "world/islands/Island_Skin.h"
#include "world/structures/Structures.h"
#include "world/structures/StructuresData.h"

namespace velmora {
namespace {

using State = SkinsContent::State;

// Fills only an empty slot, so a skin that is already worn survives every later start. When two
// starting skins name the same structure, the first in design order is kept.
void ForceUseSkinsFromAddFreeSkins(const std::string& structureUID, const std::string& skinUID) {
    auto* entry = Saved().inventorySaveStructures.GetStructureSaveData(structureUID);
    if (entry && entry->skins_uid.empty()) entry->skins_uid = skinUID;
}

bool IsTargetBuilt(const StructuresSkinsData& skin) {
    return Saved().inventorySaveStructures.IsStructureBuilt(skin.data.Target_Structure);
}

// Island skins are never sold here.
State StateOf(const StructuresSkinsData& skin, std::string_view wornUID) {
    const SkinsInventory& skins = Saved().skinsInventory;
    // The order of the tests matters: a worn skin is also usually a bought one, and it has to read
    // as inUse, not readyToUse.
    if (skin.uniqueID == wornUID) return State::inUse;
    if (skins.IsBoughtSkin(skin.uniqueID)) return State::readyToUse;
    // A structure skin that the inventory has but that is not bought gives readyToBuy. An island
    // skin has no target structure, so unless it is worn or bought it stays locked.
    const bool isForSale = !skin.data.Target_Structure.empty() && skins.IsHadSkin(skin.uniqueID);
    return isForSale ? State::readyToBuy : State::locked;
}

}  // namespace

void SkinsPanel::Awake() {
    // The flag is static and can outlive a panel, so each new one starts with it down. It is set
    // directly, without raising onPause.
    isSkinSelecting = false;
    GameController::onWorldSpawned.Add(this, [this](World& spawned) {
        world = spawned;
        AddFreeSkins();
    });
    StructuresData::onUnlock.Add(this, [] { UnlockSkin(); });
    // Only the start of the mode is handled here. The end comes from Close, which itself raises
    // onPause with false.
    onPause.Add(this, [this](bool isSelecting) {
        if (isSelecting) Open();
    });
    // The camera may report after the mode has closed; reading the flag at that moment keeps the
    // selectors hidden then.
    CameraFocus::onFocusEndForSkins.Add(this, [this] { ShowSelectors(IsSkinsSelecting()); });

    uiPanel->OnTurnOff.Add(this, &SkinsPanel::Close);
    for (const auto& button : closeButtons) button->onClick.Add(this, &SkinsPanel::Close);
    // The back key and rival windows hide the list too, and all of them lead back to the selectors.
    skinsSelectorListPanel->OnTurnOff.Add(this, &SkinsPanel::TapBackFromSkinsSelectorPanel);
    backOnSkinsSelectorListButton->onClick.Add(skinsSelectorListPanel.Get(), &UI_Panel::Hide);
}

// Ownership

void SkinsPanel::AddFreeSkins() {
    SkinsInventory& skins = Saved().skinsInventory;
    for (const auto& skin : Design().data.structuresSkinsDatas) {
        // A level of 0 or less counts as free from the start. A skin with level 5 does not, unless
        // isForceUseAndFree is set.
        const bool isStartingSkin = skin->isForceUseAndFree || skin->data.Unlock_At_Lv <= 0;
        if (isStartingSkin || skin->data.Target_Structure.empty() || IsTargetBuilt(*skin)) {
            skins.UnlockSkin(skin->uniqueID, false);
        }
        // Skins that wait for a level may have been unlocked above, but they are neither bought
        // nor put on here.
        if (!isStartingSkin) continue;
        if (skin->isForceUseAndFree || !skin->data.isHide_For_Event) skins.BoughtSkin(skin->uniqueID);
        ForceUseSkinsFromAddFreeSkins(skin->data.Target_Structure, skin->uniqueID);
    }
    onUnlocked();
}

// Goes over the whole table on each call, not just the structure that changed, and raises
// onUnlocked once at the end even if nothing new was found.
void SkinsPanel::UnlockSkin() {
    for (const auto& skin : Design().data.structuresSkinsDatas) {
        if (IsTargetBuilt(*skin)) Saved().skinsInventory.UnlockSkin(skin->uniqueID, false);
    }
    onUnlocked();
}

int SkinsPanel::GetLowestSkinUnlockLv() {
    // Starting from 0 means that an empty table gives 0. Levels 3, 12 and 7 give 12.
    int level = 0;
    for (const auto& skin : Design().data.structuresSkinsDatas) level = std::max(level, skin->data.Unlock_At_Lv);
    return level;
}

// The mode

void SkinsPanel::Open() {
    // Selectors from an earlier opening go first, or each structure would get a second one.
    groupSkinsSelector->DestroyChildren();
    for (Structures* structure : world->GetWorldStructures()) {
        structure->lastAnimationKeyFrame = -1;
        auto& selector = engine::Instantiate<SkinsSelect>(skinsSelector, *groupSkinsSelector);
        selector.GetObject().name += structure->Uid();
        // The callback holds a bare pointer to the structure, so a selector must not be tapped
        // after its structure is gone.
        selector.Initialize(*structure, *mainCanvasRt, [this, structure] { TapOnSkinsSelector(*structure); });
    }
    islandSkinsSelector->Initialize(*island_Skin, [this] { TapOnIslandSkinsSelector(); });
    ShowSelectors(true);
}

void SkinsPanel::ShowSelectors(bool isShown) {
    groupSkinsSelector->SetActive(isShown);
    islandSkinsSelector->GetObject().SetActive(isShown);
    skinsSelectorMainPanel->SetActive(isShown);
}

void SkinsPanel::Close() {
    // Hiding uiPanel below raises OnTurnOff, which leads back into Close; the lowered flag ends
    // that second call here.
    if (UI_Prewarm::isPrewarming || !IsSkinsSelecting()) return;
    // Must come before the windows are hidden. Otherwise the list's OnTurnOff handler would treat
    // this as a step back and show the islands' selector again.
    SetSkinsSelecting(false);
    onFocus(nullptr);

    groupSkinsSelector->DestroyChildren();
    ShowSelectors(false);
    for (const auto& window : {skinsSelectorListPanel, uiPanel}) {
        if (window->IsShown()) window->Hide();
    }
    // The reference is emptied as it is read, so the structure is not released again by a later
    // Close. The second argument is true only here, where the whole mode ends.
    if (const auto focused = std::exchange(lastTapStructures, nullptr)) focused->OnFocusWhileSkinsSelected(false, true);
}

// The list

void SkinsPanel::TapOnSkinsSelector(Structures& structure) {
    const StructuresData& row = *structure.structuresData;
    // Remembered so that stepping back or closing can release this structure's focus.
    lastTapStructures = structure;
    onFocus(structure.objFocusPoint.Get());
    ShowList(row.m_displayName());
    for (const auto& skin : row.skinsDatas) {
        if (!skin->data.isUse) continue;
        AddCard(skin->uniqueID).Initialize(StateOf(*skin, row.WornSkin()->uniqueID), skin, structure.skins);
    }
    structure.OnFocusWhileSkinsSelected(true, false);
}

void SkinsPanel::TapOnIslandSkinsSelector() {
    onIslandFocus();
    ShowList(engine::Term("txt_panel_skin_island_header_00"));
    for (const auto& skin : island_Skin->islandData->skinsDatas) {
        if (!skin->data.isUse) continue;
        AddCard(skin->uniqueID).Initialize(StateOf(*skin, Saved().currentIslandSkin), skin, nullptr);
    }
    // ShowList has just hidden every selector, so the islands' own one is put back to stay beside
    // their list.
    islandSkinsSelector->GetObject().SetActive(true);
}

void SkinsPanel::ShowList(const std::string& title) {
    ShowSelectors(false);
    structuresNameText->SetText(title);
    // Switching the old cards off first keeps them out of sight whenever their destruction takes
    // effect.
    for (const auto& card : contentParentTo->Children()) card->SetActive(false);
    contentParentTo->DestroyChildren();
    skinsSelectorListPanel->Show();
}

SkinsContent& SkinsPanel::AddCard(const std::string& skinUID) {
    auto& card = engine::Instantiate<SkinsContent>(skinsSelectorContent, *contentParentTo);
    card.GetObject().name += skinUID;
    card.onUsed.Add(this, &SkinsPanel::OnUseSkins);
    return card;
}

void SkinsPanel::OnUseSkins(SkinsContent& card) {
    // Every card but the sender is reset, so the list does not go on showing the previous choice
    // as worn.
    for (SkinsContent* other : contentParentTo->GetAllInChildren<SkinsContent>()) {
        if (other != &card) other->SetToNoUse();
    }
    // The new model may arrive after the list has gone.
    if (card.Structure() && skinsSelectorListPanel->IsShown()) card.Structure()->OnFocusWhileSkinsSelected(true, false);
}

// The islands' button is back at once; the other selectors come back when the camera reports that it has let go of
// the structure.
void SkinsPanel::TapBackFromSkinsSelectorPanel() {
    if (!IsSkinsSelecting()) return;
    onFocus(nullptr);
    if (lastTapStructures) lastTapStructures->OnFocusWhileSkinsSelected(false, false);
    islandSkinsSelector->GetObject().SetActive(true);
}

}  // namespace velmora
