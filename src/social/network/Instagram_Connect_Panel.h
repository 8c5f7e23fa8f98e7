#pragma once

#include "platform/scene/Component.h"

namespace velmora {

// The invitation to the game's social page.
class Instagram_Connect_Panel : public engine::Component {
public:
    static inline engine::Event<> onInstagramClosed;
};

}  // namespace velmora
