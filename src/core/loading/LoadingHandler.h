#pragma once

#include <string>

#include "platform/scene/ResetOnShutdown.h"

namespace velmora {

// Which scene the loading scene opens next. Empty means the game scene.
struct LoadingHandler {
    static inline std::string SceneToLoad;
    static inline const engine::ResetOnShutdown reset{SceneToLoad};
};

}  // namespace velmora
