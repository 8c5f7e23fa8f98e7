#pragma once

#include "core/numbers/CurrencyType.h"
#include "core/numbers/SuperBigFloat.h"
#include "platform/motion/Curve.h"
#include "platform/scene/Component.h"

namespace engine {
class Label;
}

namespace velmora {

class UI_Coin_Fly_Effect;

// Lets a counter settle on the saved balance, whatever it has been told along the way.
class Currency_Lerp_Helper : public engine::Component {
public:
    static SuperBigFloat GetLastestCurrency(CurrencyType currencyType);
};

// A text that shows a balance and rolls up to a new one. Plain earnings reach it from the wallet; a reward that flies
// is granted silently and reaches it from the effect instead, so each is counted once.
class Currency_Lerp : public engine::Component {
public:
    engine::Event<> onValueChanged;

    engine::Ref<engine::Label> m_Text;
    engine::Ref<Currency_Lerp_Helper> currency_Lerp_Helper;
    std::string postfix;
    float lerpTimer = 0.4f;
    engine::Curve lerpCurve = engine::Curve::Constant(4);

    // A counter keeps the first effect that it is given.
    void SetUICoinFlyEffect(UI_Coin_Fly_Effect& effect);

    void Initialize(const SuperBigFloat& amount);
    void Increase(const SuperBigFloat& amount);
    // Takes the new balance, not the change.
    void Decrease(const SuperBigFloat& balance) { ForceEndLerp(balance); }
    void ForceEndLerp(SuperBigFloat amount);

    // For a figure that is not money, such as a multiplier: these only write the text.
    void Initialize(float amount);
    void ForceEndLerp(float amount);

private:
    void OnFirstCoinArrived(const SuperBigFloat& amount, bool isDouble);
    std::optional<SuperBigFloat> SavedBalance() const;
    engine::Routine Roll();
    void Settle();
    void UpdateText(const std::string& figure);

    engine::Ref<UI_Coin_Fly_Effect> uiCoinFlyEffect;
    SuperBigFloat currentAmount;
    SuperBigFloat targetAmount;
    engine::RoutineHandle roll;
};

}  // namespace velmora
