#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace velmora {

class PathLogic;
class Structures;
class StructuresData;

// The structures of one island. It is unlocked as soon as any of them but a bridge is built.
class Island : public engine::Component {
public:
    static inline engine::Event<const std::string&> onForceShowIAPInfoPanel;

    std::vector<engine::Ref<PathLogic>> prewarmPathLogic;
    std::vector<engine::Ref<Structures>> structures;
    std::vector<engine::Ref<Structures>> earnAbleStructures;  // never piers: the world counts those itself
    bool isForceShowRepairWhenUnlocked = false;
    std::shared_ptr<StructuresData> targetToForceShowRepair;

    // Calls back once, when every structure has reported.
    void Initialize(std::function<void()> callback);
    // `earnAbleStructures` without the free ones.
    const std::vector<engine::Ref<Structures>>& EarnAbleStructures();
    bool IsUnlocked() const;
    void ForceShowRepairWhenUnlocked() const;

private:
    void OnStructureInitialized();

    std::function<void()> initializeCallback;
    int structuresCount = 0;
    bool earnableUpdated = false;
};

}  // namespace velmora
