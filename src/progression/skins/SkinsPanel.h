#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace velmora {

// The skin picker. While it is selecting, the park stands still.
class SkinsPanel : public engine::Component {
public:
    static inline engine::Event<bool> onPause;
    static inline engine::Event<> onUnlocked;
    // The focus point of the structure whose skins are listed; null when the list closes.
    static inline engine::Event<engine::Object*> onFocus;

    static bool IsSkinsSelecting() { return isSkinSelecting; }
    static void SetSkinsSelecting(bool isSelecting) { onPause(isSkinSelecting = isSelecting); }

private:
    static inline bool isSkinSelecting = false;
    static inline const engine::ResetOnShutdown reset{isSkinSelecting};
};

}  // namespace velmora
