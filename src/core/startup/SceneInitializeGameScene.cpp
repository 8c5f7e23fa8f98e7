/*
 * Prepares the process for the game scene as it wakes. The record is wiped first, and the callback
 * of that wipe notes the screen size, applies the device settings, starts the game controller if
 * there is one and raises onInitialize in either case. The settings thus hold before the
 * controller loads anything.
 */
#include "core/startup/SceneInitializeGameScene.h"

#include <cmath>

#include "core/save/PlayerSave.h"
#include "core/startup/GameController.h"
#include "platform/host/Screen.h"
#include "platform/scene/Log.h"

namespace velmora {

namespace {

constexpr int kFrameRate = 60;
constexpr int kWidestFullResolution = 900;
constexpr float kReducedResolution = 0.9f;

// Rounds to the nearest pixel: 1080 becomes 972, and 1081 gives 972.9 and so 973.
int Reduced(int pixels) {
    return static_cast<int>(std::lround(static_cast<float>(pixels) * kReducedResolution));
}

}  // namespace

void SceneInitializeGameScene::Awake() {
    Save().ClearDataAsset([this] { OnClearDataAssetCallback(); });
}

void SceneInitializeGameScene::OnClearDataAssetCallback() {
    if (oriWidth == 0 || oriHeight == 0) {
        oriWidth = engine::Screen::Width();
        oriHeight = engine::Screen::Height();
    }
    DeviceDefaultSettings();
    if (gameController) {
        gameController->Initialize();
    } else {
        engine::Log::Info("gameController is null.");
    }
    onInitialize();
}

void SceneInitializeGameScene::DeviceDefaultSettings() {
    engine::Screen::targetFrameRate = kFrameRate;
    engine::Screen::renderScale = 1;
    // Width alone decides: 900 keeps full resolution, while 901 reduces both sides, which keeps
    // the picture's proportions.
    if (oriWidth > kWidestFullResolution) engine::Screen::SetResolution(Reduced(oriWidth), Reduced(oriHeight));

    GameData::Data& tuning = Tuning();
    tuning.isHideBoatsStateText = tuning.isHideVisitorsStateText = tuning.isHideStructuresStateText = true;
    tuning.isHideSeatMatchCapacity = tuning.isCameraAutoRotation = false;
}

}  // namespace velmora
