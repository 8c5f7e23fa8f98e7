#pragma once

#include "platform/scene/Component.h"

namespace velmora {

// The window that hands over a floating chest's boost.
class FloatingChestBoxPanel_Boost : public engine::Component {
public:
    static inline engine::Event<float> onBoosterGet;
};

}  // namespace velmora
