#include "scenes/Scenes.h"

#include "core/startup/SceneNameController.h"
#include "platform/scene/Scene.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingScene.h"

namespace velmora {

void RegisterScenes() {
    engine::Scene::Register(SceneNameController::LoadingScene, BuildLoadingScene);
    engine::Scene::Register(SceneNameController::GameScene, BuildGameScene);
}

}  // namespace velmora
