/*
 * Pairs the saved wallets with a window's counters. Awake subscribes the counters to wallet
 * changes, and OnEnable makes them jump to the current balances without a roll. The coin booster's
 * multiplier is no wallet, so it has an event and a refresh of its own.
 */
#include "ui/counters/CurrencyHolder.h"

#include "core/Data.h"
#include "core/save/PlayerSave.h"
#include "rewards/boosters/CoinBoosterPanel.h"
#include "ui/counters/Currency_Lerp.h"

namespace velmora {

std::array<std::pair<Currency_Lerp*, Currency*>, 4> CurrencyHolder::Wallets() const {
    // A counter that is not set gives a null first member, which both loops have to skip.
    return {{{softCurrency.Get(), &Saved().softCurrency},
             {hardCurrency.Get(), &Saved().hardCurrency},
             {heartCurrency.Get(), &Saved().heartCurrency},
             {eventCurrency.Get(), &Saved().eventCurrency}}};
}

void CurrencyHolder::Awake() {
    for (const auto& [shown, wallet] : Wallets()) {
        if (!shown) continue;
        wallet->onChangeValue.Add(shown, [counter = shown](const auto& balance, const auto& change, auto how) {
            // A decrease is handed the balance that is left, any other change only the amount
            // added. Swapping the two would make the counter add a whole balance to what it shows.
            how == SuperBigFloat::MathType::minus ? counter->Decrease(balance) : counter->Increase(change);
        });
    }
    CoinBoosterPanel::onCoinBoosterMultiplierValueChange.Add(this, &CurrencyHolder::ShowBoosterMultiplier);
}

void CurrencyHolder::OnEnable() {
    for (const auto& [counter, wallet] : Wallets()) {
        if (counter) counter->ForceEndLerp(*wallet);
    }
    ShowBoosterMultiplier();
}

void CurrencyHolder::ShowBoosterMultiplier() const {
    if (iapCoinBoosterCurrency) iapCoinBoosterCurrency->ForceEndLerp(Save().GetActiveCoinBoosterMultiplier());
}

}  // namespace velmora
