#pragma once

#include "platform/scene/Component.h"

namespace velmora {

// The window that offers the coins earned while the player was away.
class OfflinePanel : public engine::Component {
public:
    static inline bool isOfflinePanelTurnOn = false;
    static inline const engine::ResetOnShutdown reset{isOfflinePanelTurnOn};
};

}  // namespace velmora
