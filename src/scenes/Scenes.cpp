/*
 * Registers the builders of the two scenes under their names, then the park and the ride models.
 */
#include "scenes/Scenes.h"

#include "core/startup/SceneNameController.h"
#include "platform/scene/Scene.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/models/rides/Rides.h"
#include "scenes/park/Park.h"

namespace velmora {

void RegisterScenes() {
    // The builder itself is handed over, not a finished scene.
    engine::Scene::Register(SceneNameController::LoadingScene, BuildLoadingScene);
    engine::Scene::Register(SceneNameController::GameScene, BuildGameScene);
    park::RegisterPark();
    RegisterRideModels();
}

}  // namespace velmora
