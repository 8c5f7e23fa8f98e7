/*
 * Rolls a counter's text from one amount to the next. Increase ends the roll in progress, raises
 * the target and starts Roll, which finishes in Settle. With a coin effect attached, the first
 * coin to arrive starts the increase and the last one settles the counter on the saved balance.
 * UpdateText writes the figure and tells the listeners.
 */
#include "ui/counters/Currency_Lerp.h"

#include "core/Data.h"
#include "core/numbers/AmountText.h"
#include "core/save/PlayerSave.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Label.h"
#include "ui/counters/UI_Coin_Fly_Effect.h"

namespace velmora {
namespace {

// Across this many powers of a thousand a roll would be a blur.
constexpr int kMaxRolledExponents = 2;

}  // namespace

SuperBigFloat Currency_Lerp_Helper::GetLastestCurrency(CurrencyType currencyType) {
    switch (currencyType) {
        case CurrencyType::soft: return Saved().softCurrency;
        case CurrencyType::hard: return Saved().hardCurrency;
        case CurrencyType::heart: return Saved().heartCurrency;
        case CurrencyType::_event: return Saved().eventCurrency;
        case CurrencyType::coinBooster: return Save().GetActiveCoinBoosterMultiplier();
        default: return {};
    }
}

void Currency_Lerp::SetUICoinFlyEffect(UI_Coin_Fly_Effect& effect) {
    // Only the first effect is taken. Subscribing again would add each reward twice.
    if (uiCoinFlyEffect) return;
    uiCoinFlyEffect = effect;
    effect.onFirstUICoinFlyEffectArrived.Add(this, &Currency_Lerp::OnFirstCoinArrived);
    effect.onLastUICoinFlyEffectArrived.Add(this, &Currency_Lerp::Settle);
}

void Currency_Lerp::OnFirstCoinArrived(const SuperBigFloat& amount, bool isDouble) {
    const SuperBigFloat reward = amount.Multiply(isDouble ? 2 : 1);
    // The counter may have settled on the paid balance already, while the coins waited to fly.
    const auto balance = SavedBalance();
    // The increase is held between zero and the reward. With a target of 100, a saved balance of
    // 150 and a reward of 80, it adds 50; if the target is 150 already, it adds nothing.
    Increase(balance ? std::clamp(balance->Minus(targetAmount), SuperBigFloat(), reward) : reward);
}

std::optional<SuperBigFloat> Currency_Lerp::SavedBalance() const {
    // Without both the helper and an effect there is no currency to look up, and callers fall back
    // on their own figures.
    if (!currency_Lerp_Helper || !uiCoinFlyEffect) return std::nullopt;
    return Currency_Lerp_Helper::GetLastestCurrency(uiCoinFlyEffect->GetCurrencyType());
}

void Currency_Lerp::Initialize(const SuperBigFloat& amount) {
    currentAmount = targetAmount = amount;
    UpdateText(AmountText(amount));
}

void Currency_Lerp::ForceEndLerp(SuperBigFloat amount) {
    Stop(roll);
    Initialize(amount);
}

void Currency_Lerp::Initialize(float amount) {
    // This overload changes only the text; currentAmount and targetAmount keep what they had.
    UpdateText(engine::FormatNumber(amount, amount <= 1000 ? "f0" : "G"));
}

void Currency_Lerp::ForceEndLerp(float amount) {
    Stop(roll);
    Initialize(amount);
}

void Currency_Lerp::Increase(const SuperBigFloat& amount) {
    // Finish the old roll first, so that no part of it is lost: at 90 on the way to 100, adding 20
    // jumps to 100 and then rolls to 120.
    ForceEndLerp(targetAmount);
    targetAmount.Add(amount);

    // Roll works out the gap in floats, so a target too large for one is shown at once.
    const bool fitsFloat = std::isfinite(SuperBigFloat::ToFloat(targetAmount));
    if (!fitsFloat || std::abs(targetAmount.notation - currentAmount.notation) > kMaxRolledExponents) {
        ForceEndLerp(targetAmount);
    } else {
        Restart(roll, Roll());
    }
}

engine::Routine Currency_Lerp::Roll() {
    for (float elapsed = 0; elapsed < lerpTimer;) {
        elapsed += engine::Time::Delta();
        // This is a share of the gap that remains, not of the whole way: with a timer of 1 second
        // and a curve value of 1, a frame of 1/60 second closes a sixtieth of it. The loop can
        // therefore end short of the target, and Settle closes the rest.
        const float share = engine::Clamp01(lerpCurve(elapsed / lerpTimer) * engine::Time::Delta() / lerpTimer);
        currentAmount.Add((SuperBigFloat::ToFloat(targetAmount) - SuperBigFloat::ToFloat(currentAmount)) * share);
        UpdateText(AmountText(currentAmount));
        co_await engine::NextFrame();
    }
    Settle();
}

void Currency_Lerp::Settle() {
    // The saved balance comes first, which also drops any rounding left by the roll.
    ForceEndLerp(SavedBalance().value_or(targetAmount));
}

void Currency_Lerp::UpdateText(const std::string& figure) {
    m_Text->SetText(figure + postfix);
    onValueChanged();
}

}  // namespace velmora
