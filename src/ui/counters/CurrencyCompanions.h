#pragma once

#include "platform/scene/Component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace velmora {

class Currency_Lerp;
struct CurrencyData;

// Shows a currency's icon, as its design row names it.
class CurrencyIcon : public engine::Component {
public:
    engine::Wired<engine::Image> imgIcon{this, "imgIcon"};
    const CurrencyData* currencyData = nullptr;

private:
    void OnEnable() override;
};

// Writes a currency's name.
class CurrencyName : public engine::Component {
public:
    engine::Ref<engine::Label> txt;
    const CurrencyData* currencyData = nullptr;

private:
    void OnEnable() override;
};

// Lays a bar of counters out again at the end of any frame in which one of their texts changed.
class LayoutFix : public engine::Component {
public:
    std::vector<engine::Ref<Currency_Lerp>> currency_Lerps;

    void RefreshLayout() { Restart(refresh, LayOutLater()); }

private:
    void Awake() override;
    void OnEnable() override { RefreshLayout(); }
    engine::Routine LayOutLater();

    engine::RoutineHandle refresh;
};

}  // namespace velmora
