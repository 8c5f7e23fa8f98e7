#pragma once

#include "platform/scene/Component.h"

namespace velmora {

// The game's own advert, which plays when the network has none ready.
class Fake_Ad_Panel : public engine::Component {
public:
    static inline bool isWatchingFakeAd = false;
    static inline const engine::ResetOnShutdown reset{isWatchingFakeAd};
};

}  // namespace velmora
