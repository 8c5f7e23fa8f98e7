/*
 * Runs the start of a game scene as a chain of callbacks. Initialize loads the save, whose
 * onLoaded event stamps the session, seeds a new game or completes an old one, and asks for the
 * world template. The loaded world initialises its islands, and the last one to report opens play
 * and turns saving on. Beside that chain, events from unlocks, the tutorial and the shop bring the
 * newest island's repair prompt and the stored price catalogue up to date.
 */
#include "core/startup/GameController.h"

#include "core/GameDataController.h"
#include "core/assets/AssetLoader.h"
#include "core/design/Database.h"
#include "core/design/Uids.h"
#include "core/save/PlayerSave.h"
#include "core/support/Utils.h"
#include "progression/tutorial/TutorialManager.h"
#include "shop/panel/IAPPanel.h"
#include "shop/store/IAPController.h"
#include "world/World.h"
#include "world/islands/Island.h"
#include "world/structures/StructuresData.h"

namespace velmora {

namespace {

// Install time and staff limit are filled in only when they are unset, so later starts keep them,
// while the start time and session count change at each load: a loaded count of 4 becomes 5.
void StampStart(PlayerData& record) {
    record.dtOnStartGame = Utils::NowStamp();
    if (record.dtOnInstall.empty()) record.dtOnInstall = record.dtOnStartGame;
    ++record.sessionCount;
    if (record.maxStaffLevel <= 0) record.maxStaffLevel = Tuning().maxStaffLevelAtStartGame;
}

// Every structure that the player builds has an entry in the save, so that its lot shows. A structure added to the
// game since a save was made gets its own as that save loads.
void EnterStructures(bool isNewGame) {
    for (const auto& structure : Design().data.structuresDatas) {
        const std::string& uid = structure->uniqueID;
        // These get their entry when they are granted; one at level 0 would keep the gift unbuilt.
        if (structure->isAd || Design().GetIAPContentDataLinkStructures(uid)) continue;
        // Only a new game gets the first pier and first ride at level 1; an older save that lacks
        // either gets it at level 0 like the rest.
        const bool isGiven = isNewGame && (uid == uids::kFirstPier || uid == uids::kFirstRide);
        Save().AddAttaction(uid, isGiven ? 1 : 0);
    }
}

// Handed to ClearDataAsset as its callback, because entries or currency put in before the wipe
// would be lost with it.
void SeedNewGame() {
    EnterStructures(true);
    Save().GiveMeSoftCurrency(Tuning().startGameSoftCurrency);
}

}  // namespace

void GameController::Awake() {
    StructuresData::onUnlock.Add(this, &GameController::RefreshUnlockCenterPoint);
    TutorialManager::onTuturialDone.Add(this, &GameController::RefreshUnlockCenterPoint);
    IAPController::onIAPInitialized.Add(this, &GameController::OnIAPInitialized);
    IAPPanel::onInitialized.Add(this, &GameController::ShowRepairOfNewestIsland);
}

void GameController::Initialize() {
    // The listener must be in place before Load, which raises onLoaded itself; added later, it
    // would miss the event and no world would be spawned.
    Save().onLoaded.Add(this, &GameController::OnSaveGameLoaded);
    Save().Load();
    iapController->Initialize();
}

void GameController::OnSaveGameLoaded() {
    // Does nothing while no store is known; OnIAPInitialized then fills the catalogue once the
    // store arrives.
    UpdateIAPOfflineCatalogInventory();
    StampStart(Saved());
    // A new game drops those stamps again: a `sessionCount` of 0 is how the first start is recognised.
    if (Saved().StartsAfresh()) {
        Save().ClearDataAsset(SeedNewGame);
    } else {
        EnterStructures(false);
    }
    SpawnWorld();
    Design().RefreshInvestmentEffect();
}

void GameController::SpawnWorld() {
    GameDataController::Instance->RefreshCurrentWorldAvailableStructures();
    AssetLoader::LoadTemplate(GetCurrentPlayingWorldName(), this,
                              [this](const engine::Template& makeWorld) { OnWorldLoaded(makeWorld); });
}

void GameController::OnWorldLoaded(const engine::Template& makeWorld) {
    if (!world) world = engine::Instantiate<World>(makeWorld, *worldSpawnParentTo);
    world->DestroyAllBoatAndVisitor();
    hasSpawnedWorld = false;
    // The count is set before any island is initialised, since an island may report back at once.
    // A world needs at least one island, because the start goes on only from a report.
    islandCount = static_cast<int>(world->islands.size());
    for (const auto& island : world->islands) island->Initialize([this] { OnWorldInitialized(); });
}

void GameController::OnWorldInitialized() {
    // With three islands the count goes 3, 2, 1, 0: the first two reports return here and the
    // third carries on.
    if (--islandCount > 0) return;
    hasSpawnedWorld = true;
    onWorldSpawned(*world);
    if (Saved().isTutorialSuccess) {
        tutorialManager->SkipTutorial();
    } else {
        tutorialManager->TriggerStartTutorial();
    }
    // The check waits for the end of the frame, so saving is already on when its listeners hear of
    // idle earnings.
    Run(IdleEarningCheck());
    Save().isReadyToSave = true;
    world->OneSecondRoutineInitialize();
}

engine::Routine GameController::IdleEarningCheck() {
    co_await engine::EndOfFrame();
    onCheckIdleEarning();
    SetDefaultCenterPoint();
}

void GameController::SetDefaultCenterPoint() {
    world->AddAllCenterPoint();
    // During the tutorial, or with no island unlocked, the view falls back to the first island.
    world->RefreshCenterPoint(NewestIslandIndex().value_or(0));
}

void GameController::RefreshUnlockCenterPoint() {
    Restart(checkUnlockRoutine, CheckUnlock());
}

engine::Routine GameController::CheckUnlock() {
    // The purchase that caused this has yet to reach the save and the scenery.
    co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();
    ShowRepairOfNewestIsland();
    co_await engine::NextFrame();
    world->HeartEmojiInitialize();
    world->EventEmojiInitialize();
    world->EventFreeLolipopInitialize();
}

void GameController::ShowRepairOfNewestIsland() {
    if (const auto index = NewestIslandIndex()) world->islands[*index]->ForceShowRepairWhenUnlocked();
}

// Searches from the highest index down, so newest means last in the world's list: with islands 0
// and 2 unlocked the result is 2. The world is tested first because the shop panel's event can ask
// before one is loaded.
std::optional<int> GameController::NewestIslandIndex() const {
    if (!world || !Saved().isTutorialSuccess) return std::nullopt;
    for (int index = static_cast<int>(world->islands.size()) - 1; index >= 0; --index) {
        if (world->islands[index]->IsUnlocked()) return index;
    }
    return std::nullopt;
}

void GameController::OnIAPInitialized(engine::Store* store) {
    // A null store leaves the one already held in place, so its products can still refresh the
    // catalogue.
    if (store) IAPStoreController = store;
    UpdateIAPOfflineCatalogInventory();
}

void GameController::UpdateIAPOfflineCatalogInventory() {
    if (!IAPStoreController) return;
    for (const engine::StoreProduct& product : IAPStoreController->Products()) {
        Saved().iapOfflineCatalogInventory.UpdateSku(
            {product.id, product.localizedTitle, product.localizedPriceString, product.localizedPrice});
    }
}

}  // namespace velmora
