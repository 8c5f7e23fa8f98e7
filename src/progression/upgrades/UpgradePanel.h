#pragma once

#include "platform/scene/Component.h"

namespace engine {
class ScrollList;
class UiRect;
}  // namespace engine

namespace velmora {

class SmallNotification;
class Structures;
class StructuresData;
class UI_Panel;
class UpgradeButton;
class World;

// The window in which structures are built and upgraded (page 0) and investments are bought (page 1). The structure
// cards are made afresh whenever the set of built structures changes; the investment cards are reused by position.
class UpgradePanel : public engine::Component {
public:
    static inline engine::Event<> onUpgrade;  // a structure's level changed
    static inline engine::Event<> onPanelOpened, onUpgradeButtonCreated;

    engine::Wired<UI_Panel> uiPanel{this, "uiPanel"};
    engine::Template upgradeContent, upgradeContentLocked, investmentContent;
    engine::Wired<engine::Object> parentCurrentAttractions{this, "parentCurrentAttractions"},
        parentAttractions{this, "parentAttractions"}, parentInvestment{this, "parentInvestment"};
    engine::Wired<engine::Object> objCurrentAttractions{this, "objCurrentAttractions"},
        objAttractions{this, "objAttractions"}, objNoInvestments{this, "objNoInvestments"};
    engine::Wired<SmallNotification> investNotification{this, "investNotification"};
    engine::Wired<engine::ScrollList> investmentScroller{this, "investmentScroller"};
    std::vector<engine::Ref<engine::Object>> pages;
    std::vector<engine::Ref<engine::Object>> tabs;  // two a page: selected, then unselected

    void SwitchTab(int tabId);
    // The investments on offer that the player can pay for.
    int GetAvailableInvestmentCount() const;
    void TryRefreshInvestNotification() { tryRefreshInvestNotification = true; }
    // The first ride's card; null before the world has spawned.
    engine::UiRect* GetPlaneUpgradeCard() const;

private:
    void Awake() override;
    void LateUpdate() override;

    void OnWorldSpawned(World& world);
    void OnTurnOn();
    void OnStructuresLevelChanged(const StructuresData& changed);
    void OnChangeButtonStyle(UpgradeButton& card);

    void CreateButtonFromStructures();
    UpgradeButton& AddCard(Structures& structure, bool isReadyToBuy, bool isForceUnlock);
    void CreateInvestmentButtons();
    void RefreshCards();
    void RefreshGroupActiveState();
    void RefreshPages();

    std::vector<engine::Ref<UpgradeButton>> upgradeButtons;
    std::vector<engine::Ref<Structures>> structures;
    int tab = 0;
    bool tryRefreshInvestNotification = false;
};

}  // namespace velmora
