#pragma once

#include "platform/scene/Component.h"

namespace velmora {

// The window that offers a floating chest's reward.
class FloatingChestBoxPanel : public engine::Component {
public:
    static inline engine::Event<> onSuccess;
    static inline engine::Event<> onDiscard;
};

}  // namespace velmora
