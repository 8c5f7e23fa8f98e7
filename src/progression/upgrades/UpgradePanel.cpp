/*
 * Builds the window's two lists and keeps them current. The spawned world supplies the structures;
 * their cards are remade on an unlock, a shop purchase or a return to page 0, while a level change
 * redraws just the matching card. A first build swaps a single card through onButtonStyleChange.
 * Requests for the investment count set a flag, which LateUpdate answers while the window is
 * shown.
 */
#include "progression/upgrades/UpgradePanel.h"

#include <set>

#include "core/design/Database.h"
#include "core/design/Uids.h"
#include "core/save/PlayerSave.h"
#include "core/startup/GameController.h"
#include "platform/text/Terms.h"
#include "platform/ui/ScrollList.h"
#include "progression/upgrades/InvestButton.h"
#include "progression/upgrades/UpgradeButton.h"
#include "rewards/boosters/CoinBoosterPanel.h"
#include "shop/panel/IAPPanel.h"
#include "ui/hud/SmallNotification.h"
#include "ui/hud/UI_MainMenu.h"
#include "ui/panels/UI_Panel.h"
#include "world/World.h"
#include "world/structures/Structures.h"
#include "world/structures/StructuresData.h"

namespace velmora {
namespace {

// For each target that stands in the park and each kind of effect, the first tier not bought yet.
Rows<StructureInvestmentData::Data> InvestmentsOnOffer() {
    const InventorySaveStructures& saved = Saved().inventorySaveStructures;
    std::set<std::pair<std::string_view, StructureInvestmentData::EffectType>> taken;
    Rows<StructureInvestmentData::Data> offers;
    for (const auto& row : Design().data.investmentData.data) {
        const std::string& target = row->TargetStructure;
        if (target != StructureInvestmentData::kAllStructures && !saved.IsStructureBuilt(target)) continue;
        // Bought rows are passed over before they can take the place of their target and type. The
        // first row left wins, so tiers must be listed in ascending order: with tier 1 bought and
        // 2 and 3 not, tier 2 is offered.
        if (!saved.HasInvestment(row->Id) && taken.emplace(target, row->Type).second) offers.push_back(row);
    }
    return offers;
}

// The card may be in the middle of its own click, so it only leaves the list now and is freed with the frame.
void Discard(UpgradeButton& card) {
    // Until it is freed, the card could otherwise still hear a wallet change and add an upgrade
    // notification.
    card.RegisterDelegate(false);
    card.GetObject().SetActive(false);
    card.GetObject().Destroy();
}

}  // namespace

void UpgradePanel::Awake() {
    GameController::onWorldSpawned.Add(this, &UpgradePanel::OnWorldSpawned);
    StructuresData::onStructureLevelChanged.Add(this, &UpgradePanel::OnStructuresLevelChanged);
    StructuresData::onUnlock.Add(this, [this] {
        CreateButtonFromStructures();
        TryRefreshInvestNotification();
    });
    IAPPanel::onIAPBoughtSuccess.Add(this, [this] {
        CreateButtonFromStructures();
        uiPanel->Hide();
    });
    UI_MainMenu::onUpgradeButtonTap.Add(this, [this] {
        SwitchTab(0);
        uiPanel->Show();
    });
    InvestButton::onInvestUpgrade.Add(this, [this] {
        CreateInvestmentButtons();
        TryRefreshInvestNotification();
    });
    engine::Terms::onLanguageChanged.Add(this, &UpgradePanel::RefreshCards);
    engine::Terms::onLanguageChanged.Add(this, &UpgradePanel::CreateInvestmentButtons);
    CoinBoosterPanel::onCoinBoosterMultiplierValueChange.Add(this, &UpgradePanel::RefreshCards);
    // Coins can change many times in a frame; this handler sets a flag, and the investments are
    // counted at most once in LateUpdate.
    Saved().softCurrency.onChangeValue.Add(this, &UpgradePanel::TryRefreshInvestNotification);
    uiPanel->OnTurnOn.Add(this, &UpgradePanel::OnTurnOn);
    uiPanel->OnTurnOff.Add(this, [] { Saved().unseenInventory.notificationsUpgrade.SeenAll(); });
}

void UpgradePanel::LateUpdate() {
    // IsShown is tested first, so a request made while the window is hidden is not used up and is
    // answered after it opens.
    if (!uiPanel->IsShown() || !std::exchange(tryRefreshInvestNotification, false)) return;
    investNotification->SetCount(GetAvailableInvestmentCount());
}

void UpgradePanel::OnWorldSpawned(World& world) {
    const auto all = world.GetWorldStructures();
    structures.assign(all.begin(), all.end());
    CreateButtonFromStructures();
    CreateInvestmentButtons();
}

void UpgradePanel::OnTurnOn() {
    RefreshCards();
    RefreshPages();
    TryRefreshInvestNotification();
    onPanelOpened();
}

void UpgradePanel::SwitchTab(int tabId) {
    if (tabId == tab) return;
    // An id out of range falls back to the first page: with two pages, both -1 and 2 give 0.
    tab = tabId >= 0 && tabId < std::ssize(pages) ? tabId : 0;
    RefreshPages();
    if (tab == 0) return CreateButtonFromStructures();
    CreateInvestmentButtons();
    investmentScroller->ScrollToStart();
}

void UpgradePanel::RefreshPages() {
    for (int page = 0; page < std::ssize(pages); ++page) {
        pages[page]->SetActive(page == tab);
        // Page 1 uses tabs 2 and 3, so the list must hold twice as many entries as there are
        // pages.
        tabs[2 * page]->SetActive(page == tab);
        tabs[2 * page + 1]->SetActive(page != tab);
    }
}

void UpgradePanel::CreateButtonFromStructures() {
    // The list is emptied before the old cards are discarded, so nothing that walks it can meet
    // one of them.
    for (const auto& card : std::exchange(upgradeButtons, {})) Discard(*card);

    std::set<std::string_view> listed;
    // Follows the design order rather than the world's, which sets the order of the cards. A uid
    // with no purchasable structure is skipped, and one that is listed twice gets a single card.
    for (const std::string& uid : Design().structureOrder) {
        const auto found = std::ranges::find_if(structures, [&](const auto& structure) {
            return structure->Uid() == uid && structure->structuresData->IsPurchasable();
        });
        if (found == structures.end() || !listed.insert(uid).second) continue;
        UpgradeButton& card = AddCard(**found, (*found)->IsLock(), false);
        // Moves premium cards to the front of their group. Since a later one goes ahead of an
        // earlier one, premium A and B end up as B, A.
        if (card.IsPremium()) card.GetObject().SetSiblingIndex(0);
    }
    RefreshGroupActiveState();
    onUpgradeButtonCreated();
}

UpgradeButton& UpgradePanel::AddCard(Structures& structure, bool isReadyToBuy, bool isForceUnlock) {
    // The template has to fit the flag, because the two layouts fill different labels: the
    // requirement text belongs to the unbuilt card, the level and bonus texts to the built one.
    engine::ObjectPtr object = isReadyToBuy ? upgradeContentLocked() : upgradeContent();
    UpgradeButton& card = *object->Get<UpgradeButton>();
    card.onButtonStyleChange.Add(this, &UpgradePanel::OnChangeButtonStyle);
    card.Initialize(structure, isReadyToBuy, isForceUnlock);
    (isReadyToBuy ? parentAttractions : parentCurrentAttractions)->Adopt(std::move(object));
    upgradeButtons.emplace_back(card);
    return card;
}

void UpgradePanel::OnChangeButtonStyle(UpgradeButton& card) {
    // Taken off the list first, so that redraws and the group count below no longer include it.
    std::erase(upgradeButtons, &card);
    Discard(card);
    // The old card is still readable here, as Destroy frees it with the frame. Forcing the unlock
    // is needed because the structure itself is not built until this event returns.
    AddCard(*card.structures, false, true);
    uiPanel->Hide();
    RefreshGroupActiveState();
}

void UpgradePanel::OnStructuresLevelChanged(const StructuresData& changed) {
    for (const auto& card : upgradeButtons) {
        // Matched by address, which works because the card shares the structure's own data object.
        if (card->structuresData.get() == &changed) card->RefreshDataToShow();
    }
    onUpgrade();
}

void UpgradePanel::RefreshCards() {
    for (const auto& card : upgradeButtons) card->RefreshDataToShow();
    RefreshGroupActiveState();
}

void UpgradePanel::RefreshGroupActiveState() {
    const auto forSale = std::ranges::count_if(upgradeButtons, [](const auto& card) { return card->IsReadyToBuy(); });
    objAttractions->SetActive(forSale > 0);
    // Shown when some card is not for sale; with no cards at all, 0 < 0 fails and both groups are
    // hidden.
    objCurrentAttractions->SetActive(forSale < std::ssize(upgradeButtons));
}

engine::UiRect* UpgradePanel::GetPlaneUpgradeCard() const {
    const auto found = std::ranges::find_if(
        upgradeButtons, [](const auto& card) { return card->structures->Uid() == uids::kFirstRide; });
    return found == upgradeButtons.end() ? nullptr : engine::UiRect::Of((*found)->GetObject());
}

void UpgradePanel::CreateInvestmentButtons() {
    const auto offers = InvestmentsOnOffer();
    while (parentInvestment->ChildCount() < offers.size()) engine::Instantiate(investmentContent, *parentInvestment);
    // Cards are refilled by position and the surplus is hidden, not destroyed. With 5 cards and 3
    // offers, the first three are filled and the last two switched off until they are needed
    // again.
    for (size_t i = 0; i < parentInvestment->ChildCount(); ++i) {
        engine::Object& card = parentInvestment->Child(i);
        if (i < offers.size()) card.Get<InvestButton>()->Initialize(offers[i]);
        card.SetActive(i < offers.size());
    }
    objNoInvestments->SetActive(offers.empty());
}

int UpgradePanel::GetAvailableInvestmentCount() const {
    const auto isAffordable = [](const auto& row) { return Saved().softCurrency >= row->Cost; };
    // Each offer is held against the whole wallet, not against what is left after the others: 100
    // coins and three offers at 80 count as 3.
    return static_cast<int>(std::ranges::count_if(InvestmentsOnOffer(), isAffordable));
}

}  // namespace velmora
