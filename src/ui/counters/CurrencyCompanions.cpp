/*
 * Fills in a currency's icon and name when they are enabled, and gathers the text changes of a
 * counter bar into one layout pass.
 */
#include "ui/counters/CurrencyCompanions.h"

#include "core/assets/AssetLoader.h"
#include "core/design/CurrencyData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/counters/Currency_Lerp.h"

namespace velmora {

void CurrencyIcon::OnEnable() {
    // A sprite that is already set is kept, so the icon is not loaded again each time.
    if (currencyData && !imgIcon->sprite) AssetLoader::LoadSprite(currencyData->icon, *imgIcon);
}

void CurrencyName::OnEnable() {
    if (currencyData) txt->SetText(currencyData->m_displayName());
}

void LayoutFix::Awake() {
    for (const auto& counter : currency_Lerps) counter->onValueChanged.Add(this, &LayoutFix::RefreshLayout);
}

engine::Routine LayoutFix::LayOutLater() {
    // Each change restarts this wait, so three counters changing in one frame cause a single
    // layout, after the last of them.
    co_await engine::EndOfFrame();
    engine::LayoutNow(GetObject());
}

}  // namespace velmora
