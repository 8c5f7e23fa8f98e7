#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace velmora {

class World;

// Applies the saved island skin: shows its scenery and gives every built bridge a skin of the same theme.
class Island_Skin_Controller : public engine::Component {
public:
    static inline engine::Ref<Island_Skin_Controller> Instance;
    static inline engine::Event<> onIslandSkinChanged;

    std::vector<engine::Ref<engine::Object>> objCurrentIsland;  // each named by the uid of its skin

    void RefreshIslandSkin();

private:
    void Awake() override;
    void MatchBridges(bool isCandy);

    engine::Ref<World> world;
};

}  // namespace velmora
