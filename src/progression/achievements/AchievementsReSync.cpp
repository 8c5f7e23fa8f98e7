/*
 * Asks each structure of a newly spawned world to re-sync its unlock, working from the world
 * passed in and keeping no state between spawns.
 */
#include "progression/achievements/AchievementsReSync.h"

#include "core/startup/GameController.h"
#include "platform/scene/Log.h"
#include "world/World.h"
#include "world/structures/Structures.h"

namespace velmora {

void AchievementsReSync::Awake() {
    GameController::onWorldSpawned.Add(this, [](World& world) {
        engine::Log::Info("Start re-sync all structures unlock achievements.");
        for (Structures* structure : world.GetWorldStructures()) structure->ReSyncUnlock();
    });
}

}  // namespace velmora
