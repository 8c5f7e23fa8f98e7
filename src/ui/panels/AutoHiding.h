#pragma once

// Small components that take parts of the HUD away while something covers the park. None counts open windows.

#include "platform/scene/Component.h"

namespace engine {
class Button;
}

namespace velmora {

class LayoutFix;
class UI_Panel;

// Swaps HUD objects and switches buttons off while one of the listed windows is open.
class UIPanelAutoOpenClose : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> objsTurnOff, objsTurnOn;
    std::vector<engine::Ref<engine::Button>> btns;
    engine::Ref<engine::Object> objMainCurrency;
    std::vector<engine::Ref<UI_Panel>> uiPanels;
    // These have a currency bar of their own, so they hide the main one too.
    std::vector<engine::Ref<UI_Panel>> uiPanelsWithCurrency;

private:
    void Awake() override;
    void Watch(UI_Panel& uiPanel, bool hasCurrency);
    void Swap(bool isOpen, bool hasCurrency) const;
};

// Hides one object during the skin mode and while the whole UI is hidden, and puts it back as it was.
class HideWhenSkinPanelOn : public engine::Component {
public:
    engine::Ref<engine::Object> obj;

private:
    void Awake() override;
    void OnEnable() override;
    void SetHidden(bool hidden, bool& wasActive) const;

    bool isLastStateActive = false;
    bool isLastStateActiveDebug = false;
};

// Swaps the currency bars while the skin picker focuses a structure.
class CurrencyBarAutoOpenClose : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> objsToTurnOffWhenSkinFocus, objsToTurnOnWhenSkinFocus;
    engine::Ref<LayoutFix> layoutFix;

private:
    void Awake() override;
};

}  // namespace velmora
