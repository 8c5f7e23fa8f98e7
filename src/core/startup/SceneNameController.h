#pragma once

namespace velmora {

struct SceneNameController {
    static constexpr const char* LoadingScene = "LoadingScene";
    static constexpr const char* GameScene = "GameSceneVisual";
};

}  // namespace velmora
