#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/services/Store.h"

namespace velmora {

// The bridge between the shop and the platform's store.
class IAPController : public engine::Component {
public:
    // The store, or null when there is none to be had. Raised once in every start, and then the next one.
    static inline engine::Event<engine::Store*> onIAPInitialized;
    static inline engine::Event<> onIAPInitializeForLoadingScene;
    static inline engine::Event<const engine::StorePurchase&> onSuccessBoughtArgs;

    void Initialize();
};

}  // namespace velmora
