#pragma once

#include "platform/scene/Component.h"

namespace velmora {

// The one place where the game talks to the social network.
class FacebookController : public engine::Component {
public:
    static inline engine::Ref<FacebookController> Instance;

    void Logout();
};

}  // namespace velmora
