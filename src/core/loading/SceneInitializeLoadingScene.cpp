/*
 * Sets the logging switch first, as the missing-loader message goes through LogManager too, then
 * starts the loader on the requested scene; without a loader the loading scene goes no further.
 */
#include "core/loading/SceneInitializeLoadingScene.h"

#include "core/loading/LoadingController.h"
#include "core/loading/LoadingHandler.h"
#include "core/startup/SceneNameController.h"
#include "core/support/LogManager.h"
#include "platform/host/Device.h"

namespace velmora {

void SceneInitializeLoadingScene::Start() {
    LogManager::logsEnabled = engine::Device::isDebugBuild;
    if (!loadingController) return LogManager().Log("loadingController is null.");
    const std::string& next = LoadingHandler::SceneToLoad;
    loadingController->GoToScene(next.empty() ? SceneNameController::GameScene : next);
}

}  // namespace velmora
