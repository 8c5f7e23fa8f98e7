#pragma once

#include "core/numbers/CurrencyType.h"
#include "platform/scene/Component.h"

namespace velmora {

class Currency_Lerp;

// While it is shown, its currency's coins fly here instead of to the HUD: for a window with a counter of its own.
class UI_Coin_Fly_Target : public engine::Component {
public:
    // The point is null when the target is hidden.
    static inline engine::Event<CurrencyType, engine::Object*, UI_Coin_Fly_Target&> onUICoinFlyTargetActive;

    CurrencyType currencyType = CurrencyType::soft;
    engine::Ref<engine::Object> endPos;
    engine::Ref<Currency_Lerp> currencyLerp;
    bool isNotForChangeUIFlyPosition = false;

private:
    void OnEnable() override { Announce(endPos.Get()); }
    void OnDisable() override { Announce(nullptr); }

    void Announce(engine::Object* point) {
        if (!isNotForChangeUIFlyPosition) onUICoinFlyTargetActive(currencyType, point, *this);
    }
};

}  // namespace velmora
