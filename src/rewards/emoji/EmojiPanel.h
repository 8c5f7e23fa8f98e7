#pragma once

#include "platform/scene/Component.h"

namespace velmora {

// Hands out the rewards of guests' emojis.
class EmojiPanel : public engine::Component {
public:
    static inline engine::Event<> onSuccess;
    static inline engine::Event<> onVIPSuccess;
    static inline engine::Event<float> onBoosterGet;
};

}  // namespace velmora
