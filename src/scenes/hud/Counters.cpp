/*
 * Builds the currency counters and the coins that fly to them. A counter is a pill with an icon
 * and an amount, and a fly effect is a separate object on its own canvas that carries a currency
 * and an end position. The two are matched by currency in work put off with Later, so counters,
 * reward sources and effects may be added in any order. When the first coin of a flight arrives, a
 * sound plays and the target bumps.
 */
#include "scenes/hud/Counters.h"

#include "platform/render/Particles.h"
#include "platform/ui/CanvasParticles.h"
#include "scenes/sounds/Sounds.h"
#include "scenes/theme/Flash.h"
#include "ui/counters/CurrencyHolder.h"
#include "ui/counters/Currency_Lerp.h"
#include "ui/counters/UI_Coin_Fly_Effect.h"
#include "ui/counters/UI_Coin_Fly_Move.h"
#include "ui/counters/UI_Coin_Fly_Target.h"
#include "ui/panels/UIController.h"

namespace velmora {
namespace {

constexpr float kCounterHeight = 76;
constexpr float kIconSize = 92;

// Includes inactive objects, so effects that are hidden at the time are found as well.
std::vector<UI_Coin_Fly_Effect*> EffectsOf(const Screen& screen) {
    return screen.Root().GetAllInChildren<UI_Coin_Fly_Effect>(true);
}

// Returns the field itself, so the caller can assign to it. A currency without a case of its own
// shares the coin booster's field.
engine::Ref<Currency_Lerp>& SlotFor(CurrencyHolder& holder, CurrencyType currency) {
    switch (currency) {
        case CurrencyType::soft: return holder.softCurrency;
        case CurrencyType::hard: return holder.hardCurrency;
        case CurrencyType::heart: return holder.heartCurrency;
        case CurrencyType::_event: return holder.eventCurrency;
        default: return holder.iapCoinBoosterCurrency;
    }
}

engine::Particles& AddSparkle(const Widget& parent) {
    const Widget sparkle = parent.Child("decorParticle");
    sparkle.Add<engine::CanvasParticles>();
    return sparkle.Add<engine::Particles>(engine::ParticleStyle{.duration = 0.1f,
                                                                .bursts = {{.count = 14}},
                                                                .speed = {380, 820},
                                                                .life = {0.35f, 0.6f},
                                                                .drag = 4,
                                                                .shape = engine::ParticleStyle::Shape::Star,
                                                                .size = {34, 64},
                                                                .endSize = 0.3f,
                                                                .spin = 240,
                                                                .colors = {engine::kWhite, engine::Rgb(0xFFE680)}});
}

void AddFlyEffect(const Widget& canvas, CurrencyType currency, const Widget& target) {
    const Widget holder = canvas.Child("UI_Coin_Fly_Effect").Fill();
    auto& effect = holder.Add<UI_Coin_Fly_Effect>();
    effect.currency = currency;
    effect.endPos = target;
    effect.decorParticle = AddSparkle(holder);
    // The template is built after this function has returned, so the currency is captured by
    // value.
    effect.coinTemplate = Widget::Template("coin", [currency](Widget coin) {
        coin.Add<UI_Coin_Fly_Move>();
        coin.Icon(IconOf(currency), 84).PopIn();
    });
    effect.burstPower = 260;
    effect.burstTimer = 0.45f;
    effect.lerpTimerUncertainty = {0, 0.35f};
    effect.timerOverLapTime = 0.15f;
    effect.lerpCurveTimer = 1;
    // A slow start, then a rush: a fifth of the way at 0.4 and the full way at 0.7 of the timer.
    effect.lerpCurve = {{0, 0, 0}, {0.4f, 0.2f}, {0.7f, 1}};

    // Tied to the first arrival, so a flight of many coins makes one sound.
    AddSound(holder.Object(), Sound::Coin, effect.onFirstUICoinFlyEffectArrived);
    UIController& bump = BumpOnShow(target);
    effect.onFirstUICoinFlyEffectArrived.Add(&bump, [&bump] {
        // The target may be hidden when the coins land, and then the bump is skipped.
        if (bump.IsActiveAndEnabled()) bump.Show();
    });
}

}  // namespace

engine::Sprite IconOf(CurrencyType currency) {
    switch (currency) {
        case CurrencyType::soft: return "coin";
        case CurrencyType::hard: return "gem";
        case CurrencyType::heart: return "heart";
        case CurrencyType::_event: return "token";
        case CurrencyType::coinBooster: return "bolt";
        // Currencies without a picture of their own get a star, so a new one still shows
        // something.
        default: return "star";
    }
}

Widget AddCounter(Screen& screen, const Widget& parent, std::string name, CurrencyType currency, float width) {
    // The left padding of 76 clears the icon. At 92 wide and starting 18 outside the pill, the
    // icon ends at 74, and the amount begins just after it.
    const Widget pill = parent.Pill(std::move(name)).Size(width, kCounterHeight).Pad({kIconSize - 16, 0, 22, 2});
    pill.Untouchable();
    auto& counter = pill.Add<Currency_Lerp>();
    counter.m_Text = pill.Value("m_Text", TextStyle::Amount, "0").Flex();
    counter.currency_Lerp_Helper = pill.Add<Currency_Lerp_Helper>();
    pill.Icon(IconOf(currency), kIconSize).Anchor(engine::anchor::kLeft, {-18, 0});

    // Put off because the effects may not exist yet. The counter and the screen are captured by
    // reference and must still be there when this runs, while the currency is a parameter and is
    // copied.
    screen.Later([&screen, &counter, currency] {
        for (UI_Coin_Fly_Effect* effect : EffectsOf(screen)) {
            if (effect->currency == currency) counter.SetUICoinFlyEffect(*effect);
        }
    });
    return pill;
}

Widget AddWindowCounter(Screen& screen, const Widget& parent, std::string name, CurrencyType currency, float width) {
    const Widget pill = AddCounter(screen, parent, std::move(name), currency, width);
    // The pill stands for its Currency_Lerp here and again below, so AddCounter must have added
    // that component first.
    SlotFor(pill.Add<CurrencyHolder>(), currency) = pill;

    auto& target = pill.Add<UI_Coin_Fly_Target>();
    target.currencyType = currency;
    // Found by name, so this depends on the icon that AddCounter puts in the pill.
    target.endPos = pill.Find("icon");
    target.currencyLerp = pill;
    return pill;
}

// Connects the source to every effect, whatever its currency. The source is captured by reference,
// so it must outlive the wait.
void FlyRewardsFrom(Screen& screen, RewardEvent& source) {
    screen.Later([&screen, &source] {
        for (UI_Coin_Fly_Effect* effect : EffectsOf(screen)) effect->ListenTo(source);
    });
}

void AddFlyEffects(Screen& screen, std::initializer_list<std::pair<CurrencyType, Widget>> targets) {
    // Drawn at the effects' order and closed to touches, so flying coins do not block the buttons
    // beneath them.
    const Widget canvas = screen.Canvas("FlyEffects", order::kEffects).Untouchable();
    for (const auto& [currency, target] : targets) AddFlyEffect(canvas, currency, target);
}

}  // namespace velmora
