/*
 * Drives a single selector button. Both Initialize overloads store the callback and pass their
 * skins to Present, which notes those the player has. OnTap later marks exactly that noted list as
 * seen before running the callback, so Initialize has to come before the first tap.
 */
#include "progression/skins/SkinsSelect.h"

#include "core/save/PlayerSave.h"
#include "platform/ui/Button.h"
#include "ui/camera/CanvasUIFollowObject.h"
#include "world/islands/IslandData.h"
#include "world/islands/Island_Skin.h"
#include "world/structures/Structures.h"
#include "world/structures/StructuresData.h"

namespace velmora {

void SkinsSelect::Awake() {
    tapButton->onClick.Add(this, &SkinsSelect::OnTap);
}

void SkinsSelect::Initialize(Structures& structure, engine::UiRect& canvas, std::function<void()> onTap) {
    const StructuresData& row = *structure.structuresData;
    structures = structure;
    tapCallback = std::move(onTap);
    uiFollowObj->SetTarget(*structure.mainObject, canvas);
    Present(row.skinsDatas, row.IsHadMoreThanOneSkins(), structure.IsLock());
    // A bridge wears whatever suits the islands.
    tapButton->GetObject().SetActive(!structure.IsLock() && !row.isBridge && !row.skinsDatas.empty());
}

void SkinsSelect::Initialize(const Island_Skin& island_Skin, std::function<void()> onTap) {
    tapCallback = std::move(onTap);
    Present(island_Skin.islandData->skinsDatas, island_Skin.islandData->IsHadMoreThanOneSkins(), false);
}

void SkinsSelect::Present(const Rows<StructuresSkinsData>& skins, bool hasChoice, bool isLocked) {
    const SkinsInventory& inventory = Saved().skinsInventory;
    skinUIDs.clear();
    for (const auto& skin : skins) {
        if (inventory.IsHadSkin(skin->uniqueID)) skinUIDs.push_back(skin->uniqueID);
    }
    // The mark stays on while at least one noted skin is unseen.
    notificationObj->SetActive(!inventory.IsAllSeen(skinUIDs));
    // Without a choice both looks are off. With one, exactly one of them is on.
    lockObj->SetActive(hasChoice && isLocked);
    unlockObj->SetActive(hasChoice && !isLocked);
}

void SkinsSelect::OnTap() {
    // Empty for the islands' selector, whose Initialize does not set it.
    if (structures) structures->ForceTurnOffLineRenderer();
    Saved().skinsInventory.SeenSkin(skinUIDs);
    notificationObj->SetActive(false);
    tapCallback();
}

}  // namespace velmora
