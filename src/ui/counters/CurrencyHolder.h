#pragma once

#include "platform/scene/Component.h"

namespace velmora {

class Currency;
class Currency_Lerp;

// Keeps a window's own counters on the wallets. Every counter is optional.
class CurrencyHolder : public engine::Component {
public:
    engine::Ref<Currency_Lerp> softCurrency, hardCurrency, heartCurrency, eventCurrency, iapCoinBoosterCurrency;

private:
    void Awake() override;
    void OnEnable() override;

    std::array<std::pair<Currency_Lerp*, Currency*>, 4> Wallets() const;
    void ShowBoosterMultiplier() const;
};

}  // namespace velmora
