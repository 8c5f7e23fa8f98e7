/*
 * Takes HUD parts away while a window, the skin mode or the hide-all switch is on. The components
 * subscribe in Awake and then act on events, apart from one that also looks at the hide-all state
 * when it is enabled.
 */
#include "ui/panels/AutoHiding.h"

#include "platform/ui/Button.h"
#include "progression/skins/SkinsPanel.h"
#include "ui/counters/CurrencyCompanions.h"
#include "ui/panels/No_UI.h"
#include "ui/panels/UI_Panel.h"
#include "ui/panels/UI_Prewarm.h"
#include "ui/widgets/Children.h"

namespace velmora {

void UIPanelAutoOpenClose::Awake() {
    for (const auto& uiPanel : uiPanels) {
        if (uiPanel) Watch(*uiPanel, false);
    }
    for (const auto& uiPanel : uiPanelsWithCurrency) {
        if (uiPanel) Watch(*uiPanel, true);
    }
}

void UIPanelAutoOpenClose::Watch(UI_Panel& uiPanel, bool hasCurrency) {
    uiPanel.OnTurnOn.Add(this, [this, hasCurrency] { Swap(true, hasCurrency); });
    uiPanel.OnTurnOff.Add(this, [this, hasCurrency] { Swap(false, hasCurrency); });
}

void UIPanelAutoOpenClose::Swap(bool isOpen, bool hasCurrency) const {
    // Windows that open and close during prewarming must not swap the HUD.
    if (UI_Prewarm::isPrewarming) return;
    SetAllActive(objsTurnOff, !isOpen);
    SetAllActive(objsTurnOn, isOpen);
    for (const auto& button : btns) button->SetEnabled(!isOpen);
    if (hasCurrency && objMainCurrency) objMainCurrency->SetActive(!isOpen);
}

void HideWhenSkinPanelOn::Awake() {
    SkinsPanel::onPause.Add(this, [this](bool isPause) { SetHidden(isPause, isLastStateActive); });
    // Each cause remembers the object's state separately, so they can overlap. If the skin mode
    // hides a visible object and hide-all follows, hide-all remembers "inactive"; its end leaves
    // the object hidden, and the end of the skin mode shows it again.
    No_UI::onHideAllUI.Add(this, [this](bool isHide) { SetHidden(isHide, isLastStateActiveDebug); });
    isLastStateActive = isLastStateActiveDebug = obj->IsActiveSelf();
}

void HideWhenSkinPanelOn::OnEnable() {
    if (No_UI::isHide) SetHidden(true, isLastStateActiveDebug);
}

void HideWhenSkinPanelOn::SetHidden(bool hidden, bool& wasActive) const {
    // Has to be read before the next line changes it.
    if (hidden) wasActive = obj->IsActiveSelf();
    obj->SetActive(!hidden && wasActive);
}

void CurrencyBarAutoOpenClose::Awake() {
    SkinsPanel::onFocus.Add(this, [this](const engine::Object* focus) {
        SetAllActive(objsToTurnOffWhenSkinFocus, false);
        SetAllActive(objsToTurnOnWhenSkinFocus, focus != nullptr);
        if (layoutFix) layoutFix->RefreshLayout();
    });
}

}  // namespace velmora
