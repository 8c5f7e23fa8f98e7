#pragma once

namespace velmora {

// The names under which the two scenes are registered and loaded.
struct SceneNameController {
    static constexpr const char* LoadingScene = "LoadingScene";
    static constexpr const char* GameScene = "GameSceneVisual";
};

}  // namespace velmora
