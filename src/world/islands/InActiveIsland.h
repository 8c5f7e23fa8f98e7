#pragma once

#include <memory>

#include "platform/scene/Component.h"

namespace velmora {

class StructuresData;

// A decoration shown until a structure (or its alternative) is built; with `reverse`, shown from then on.
// Every refresh is announced, and conditions and structures bring their own looks up to date on it.
class InActiveIsland : public engine::Component {
public:
    static inline engine::Event<> onStateChange;

    std::shared_ptr<StructuresData> structuresData, altStructures;
    bool reverse = false;

    // True while the watched structures are unbuilt, as last refreshed.
    bool IsInActive() const;

private:
    void Awake() override;
    void Refresh();
};

}  // namespace velmora
