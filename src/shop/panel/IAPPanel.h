#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace velmora {

class IAPController;
struct IAPContentData;

// The shop window, and the one routine that grants a catalogue item.
class IAPPanel : public engine::Component {
public:
    // After every build of the shop.
    static inline engine::Event<IAPController&, IAPPanel&> onInitialized;
    // After the grant of an item sold for real money.
    static inline engine::Event<const IAPContentData&, IAPController&> onIAPBoughtSuccess;
};

}  // namespace velmora
