#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace velmora {

class SfxObject;

// Keeps sound objects for reuse, as its children. It grows when all are busy and never shrinks.
class SfxPooler : public engine::Component {
public:
    static inline engine::Ref<SfxPooler> instance;

    // Set, the first pooler outlives its scene and later ones give way to it; unset, the newest takes over.
    bool dontDestroyOnLoad = true;
    int initialPoolSize = 10;

    // A free sound object, activated.
    SfxObject& Fetch();
    SfxObject& SpawnMore();

private:
    void Awake() override;

    std::vector<engine::Ref<SfxObject>> readyList;
};

}  // namespace velmora
