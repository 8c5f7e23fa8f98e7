/*
 * Opens when a level-up is tapped without enough to pay for it. OnShow fills the icon, the offer
 * and the missing-item hints before showing the window. The shop button closes all windows and
 * passes the request on through onIAPShopChestTap.
 */
#include "progression/staff/StaffCannotUpgradePanel.h"

#include "core/assets/AssetLoader.h"
#include "core/design/Database.h"
#include "core/save/PlayerSave.h"
#include "platform/ui/Button.h"
#include "progression/staff/StaffSpecificPanel.h"
#include "shop/notenough/CannotBuyPanel.h"
#include "shop/panel/IAPPanel.h"
#include "shop/store/IAPController.h"
#include "shop/tiles/IAPContent.h"
#include "ui/panels/UI_Panel.h"
#include "ui/widgets/Children.h"

namespace velmora {

void StaffCannotUpgradePanel::Awake() {
    StaffSpecificPanel::onNotEnoughCostTap.Add(this, &StaffCannotUpgradePanel::OnShow);
    // Until the shop has reported its controller, ShowOffer cannot set up the offer card.
    IAPPanel::onInitialized.Add(this, [this](IAPController& store, IAPPanel&) { iapController = store; });
    IAPContent::onBought.Add(this, [this] {
        if (uiPanel->IsShown()) uiPanel->Hide();
    });
    btnGoToIAP->onClick.Add(this, &StaffCannotUpgradePanel::OnGoToIAPTap);
}

void StaffCannotUpgradePanel::OnShow(const std::shared_ptr<StaffData>& staff) {
    AssetLoader::LoadSprite(staff->icon, *imgIcon);
    ShowOffer();
    ShowWhatIsMissing(*staff);
    uiPanel->Show();
    // Relies on ShowOffer having run: the prompt is reported only for a card that holds a product
    // with some amount left.
    if (iapContent->GetIAPContentData() && iapContent->GetAmountLeft() > 0) {
        onAdsPrompt("RewardedVideo", "StaffPanel_LootBox", 0, 0);
    }
}

void StaffCannotUpgradePanel::ShowOffer() {
    const auto product = Design().data.iapData.GetIAPContentData(CannotBuyFixedIAPContent::FixedUID());
    if (iapController && product) iapContent->Initialize(product, &*iapController, nullptr);
    // A card without a product is hidden, not shown empty.
    iapContent->GetObject().SetActive(iapContent->GetIAPContentData() != nullptr);
}

// Cards are named first: hearts come with them, out of the same chests.
void StaffCannotUpgradePanel::ShowWhatIsMissing(const StaffData& staff) {
    const auto entry = Saved().staffInventory.GetData(staff.uniqueID);
    if (!entry) return;
    const auto cards = CardProgress::Of(staff, entry->lv);
    // With 3 of 10 cards the card hint shows; with 10 of 10, or at the top level, the heart hint
    // does.
    const bool needsCards = cards && !cards->IsEnough();
    SetAllActive(objsNeedStaffCards, needsCards);
    SetAllActive(objsNeedHearts, !needsCards);
}

void StaffCannotUpgradePanel::OnGoToIAPTap() {
    UI_Panel::HideAll();
    onIAPShopChestTap();
}

}  // namespace velmora
