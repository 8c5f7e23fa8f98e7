#pragma once

#include "platform/scene/Component.h"

namespace velmora {

class World;

// Fills a returning player's park with seated and walking guests in one frame, so that it looks busy at once.
// A guest is only ever put where it can walk home from.
class PrewarmSpawn : public engine::Component {
public:
    static inline engine::Event<> onPrewarmSuccessSpawn;

private:
    void Awake() override;
    void OnSpawnerLoaded();

    engine::Ref<World> world;
};

}  // namespace velmora
