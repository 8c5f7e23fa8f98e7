#pragma once

#include "platform/scene/Component.h"

namespace velmora {

class LoadingController;

// The loading scene's entry: on its first frame it sends the loader off to the next scene.
class SceneInitializeLoadingScene : public engine::Component {
public:
    engine::Ref<LoadingController> loadingController;

private:
    void Start() override;
};

}  // namespace velmora
