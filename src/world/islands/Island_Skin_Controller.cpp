/*
 * Turns the saved island skin into what the player sees. When a world is spawned it is kept and
 * the skin applied: the scenery named after the skin is shown, the bridges follow its theme, and
 * listeners are told last, when both are in place. Once the tutorial is done, a refresh needs a
 * spawned world, since the bridges are taken from it.
 */
#include "world/islands/Island_Skin_Controller.h"

#include "core/Data.h"
#include "core/design/Database.h"
#include "core/design/Uids.h"
#include "core/save/PlayerSave.h"
#include "core/startup/GameController.h"
#include "progression/skins/Skins.h"
#include "world/World.h"
#include "world/structures/Bridge.h"
#include "world/structures/StructuresData.h"

namespace velmora {
namespace {

std::shared_ptr<StructuresSkinsData> FindIslandSkin(std::string_view uid) {
    for (const auto& island : Design().data.islandDatas) {
        if (auto skin = island->GetSkinsDataByUID(uid)) return skin;
    }
    return nullptr;
}

}  // namespace

void Island_Skin_Controller::Awake() {
    Instance = this;
    GameController::onWorldSpawned.Add(this, [this](World& spawned) {
        world = spawned;
        RefreshIslandSkin();
    });
}

void Island_Skin_Controller::RefreshIslandSkin() {
    const auto chosen = FindIslandSkin(Saved().currentIslandSkin);
    // A saved uid that matches no row falls back to the default skin. That row must exist, as its
    // uid and theme are read below.
    const auto skin = chosen ? chosen : FindIslandSkin(uids::kDefaultIslandSkin);

    for (const auto& scenery : objCurrentIsland) scenery->SetActive(scenery->name == skin->uniqueID);
    if (Saved().isTutorialSuccess) MatchBridges(skin->data.isCandy);
    onIslandSkinChanged();
}

void Island_Skin_Controller::MatchBridges(bool isCandy) {
    const auto theme = [](const StructuresSkinsData& skin) { return skin.data.isCandy; };
    for (const auto& bridge : world->bridges) {
        // The first skin of the wanted theme wins. A bridge with none keeps the skin it has.
        const auto skin = FindRow(bridge->structuresData->skinsDatas, theme, isCandy);
        if (skin && !bridge->IsLock()) bridge->skins->ChangeSkin(*skin);
    }
}

}  // namespace velmora
