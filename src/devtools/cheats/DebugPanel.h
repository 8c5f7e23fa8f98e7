#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace velmora {

// The cheat panel of debug builds.
class DebugPanel : public engine::Component {
public:
    // True hides that kind of state label.
    static inline engine::Event<bool> onStructureDebugStateChange, onVisitorDebugStateChange, onBoatDebugStateChange;
    static inline engine::Event<int> onIdleEarningCheat;  // seconds away to pretend
    static inline engine::Event<> onShowChest, onShowHideManagers, onAllStaffTapable;
    static inline engine::Event<bool> onAutoRotateValueChanged;
    static inline engine::Event<> onCheatEarningCurrency, onResetSave;
    static inline engine::Event<bool> onHideAllUIChanged, onDisableStaffChanged, onDisableSkinChanged;
    static inline engine::Event<float> onCameraAutoRotationSpeedChange;
};

}  // namespace velmora
