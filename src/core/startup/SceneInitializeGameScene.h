#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace velmora {

class GameController;

// The game scene's entry: its waking wipes the record, sets the device up and hands over to the game controller.
// It must wake after everything that listens to the load.
class SceneInitializeGameScene : public engine::Component {
public:
    static inline engine::Event<> onInitialize;
    // The first screen size that this process saw, so that reloading the scene does not shrink the picture again.
    static inline int oriWidth = 0;
    static inline int oriHeight = 0;
    static inline const engine::ResetOnShutdown reset{oriWidth, oriHeight};

    engine::Ref<GameController> gameController;

private:
    void Awake() override;
    void OnClearDataAssetCallback();
    void DeviceDefaultSettings();
};

}  // namespace velmora
