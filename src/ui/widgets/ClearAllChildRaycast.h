#pragma once

#include "platform/scene/Component.h"

namespace velmora {

// Lets taps pass through the pictures and texts of its active descendants. Its own object still takes them.
class ClearAllChildRaycast : public engine::Component {
public:
    bool DoOnStart = true;

    void DisableAllRaycast();

private:
    void Start() override;
};

}  // namespace velmora
