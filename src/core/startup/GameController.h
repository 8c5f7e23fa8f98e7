#pragma once

#include <optional>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace engine {
class Store;
}

namespace velmora {

class IAPController;
class TutorialManager;
class World;

// Brings one game scene to life: loads the save or seeds a new game, spawns the world, starts or skips the tutorial,
// and only then allows saving. The rest of the game knows it by its two events.
class GameController : public engine::Component {
public:
    // Every island and structure is initialised. A save requested from here is still dropped.
    static inline engine::Event<World&> onWorldSpawned;
    // At the end of that same frame.
    static inline engine::Event<> onCheckIdleEarning;
    // From just before onWorldSpawned until the world is loaded again.
    static inline bool hasSpawnedWorld = false;
    static inline const engine::ResetOnShutdown reset{hasSpawnedWorld};

    engine::Wired<IAPController> iapController{this, "iapController"};
    engine::Wired<TutorialManager> tutorialManager{this, "tutorialManager"};
    engine::Wired<engine::Object> worldSpawnParentTo{this, "worldSpawnParentTo"};
    engine::Ref<World> world;  // if the scene sets it, the loaded one is not used

    static constexpr const char* GetCurrentPlayingWorldName() { return "world01"; }

    void Initialize();
    void RefreshUnlockCenterPoint();

private:
    void Awake() override;

    void OnSaveGameLoaded();
    void SpawnWorld();
    void OnWorldLoaded(const engine::Template& makeWorld);
    void OnWorldInitialized();
    engine::Routine IdleEarningCheck();
    void SetDefaultCenterPoint();

    engine::Routine CheckUnlock();
    void ShowRepairOfNewestIsland();
    // Nothing during the tutorial.
    std::optional<int> NewestIslandIndex() const;

    void OnIAPInitialized(engine::Store* store);
    void UpdateIAPOfflineCatalogInventory();

    engine::Store* IAPStoreController = nullptr;
    int islandCount = 0;  // reports still awaited
    engine::RoutineHandle checkUnlockRoutine;
};

}  // namespace velmora
