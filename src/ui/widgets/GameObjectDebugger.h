#pragma once

#include "platform/scene/Component.h"

namespace velmora {

// Put on an object to find out when it is switched on and off. This one logs in every build...
class GameObjectTester : public engine::Component {
    void OnEnable() override;
    void OnDisable() override;
};

// ...and this one in debug builds only, with the object's whole path.
class GameObjectDebugger : public engine::Component {
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace velmora
