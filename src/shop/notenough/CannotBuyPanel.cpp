/*
 * Opens a window when the player is short of gems or event tokens, and fills its tiles with rows
 * that would help. Static events from the shop tiles and the event shop trigger OnShow, which
 * picks the rows and then shows the window. Both windows put their fixed offer up through Feature
 * and close through CloseOnPurchase.
 */
#include "shop/notenough/CannotBuyPanel.h"

#include "core/Data.h"
#include "liveops/events/Event_Shop_Content.h"
#include "platform/ui/Label.h"
#include "shop/catalogue/Products.h"
#include "shop/tiles/IAPContent.h"
#include "ui/panels/UI_Panel.h"

namespace velmora {
namespace {

void CloseOnPurchase(UI_Panel& window) {
    // The listener is registered under the window it captures, not under the panel component.
    IAPContent::onBought.Add(&window, [&window] {
        if (window.IsShown()) window.Hide();
    });
}

}  // namespace

void CannotBuyPanel::Awake() {
    IAPContent::onCannotBuy.Add(this, &CannotBuyPanel::OnShow);
    CloseOnPurchase(*uiPanel);
}

void CannotBuyPanel::OnShow(const std::string& title, const std::string& desc, float price) {
    if (!title.empty()) txtTitle->SetText(title);
    if (!desc.empty()) txtDescription->SetText(desc);
    if (price > 0) {
        // The first match in catalogue order wins, not the smallest. With packs of 100, 500 and
        // 1200 gems in that order, a price of 300 picks 500; the order of the rows matters.
        const auto pack = std::ranges::find_if(products::All(), [price](const auto& row) {
            return row->StoreType == products::StoreType::Gem && row->GemReward >= price;
        });
        CannotBuyFixedIAPContent::Feature(CannotBuyFixedIAPContent::FixedUID(), *iapContentRightSide,
                                          iapController.Get());
        if (pack != products::All().end()) iapContentLeftSide->Initialize(*pack, iapController.Get(), nullptr);
    }
    for (const auto& tile : {iapContentLeftSide, iapContentRightSide}) {
        // A tile without a row is switched off instead of standing empty.
        tile->GetObject().SetActive(tile->GetIAPContentData() != nullptr);
    }
    uiPanel->Show();
}

void Cannot_Buy_Event_Currency_Panel::Awake() {
    Event_Shop_Content::onNotEnough.Add(this, &Cannot_Buy_Event_Currency_Panel::OnShow);
    CloseOnPurchase(*uiPanel);
}

void Cannot_Buy_Event_Currency_Panel::OnShow() {
    CannotBuyFixedIAPContent::Feature(products::kEventPack, *fixedIAPContent, iapController.Get());
    uiPanel->Show();
}

std::string CannotBuyFixedIAPContent::FixedUID() {
    return Tuning().uidIAPOfferInCannotBuyPanels;
}

void CannotBuyFixedIAPContent::Feature(std::string_view uid, IAPContent& tile, IAPController* controller) {
    const auto row = products::Find(uid);
    // An unknown id leaves the tile as it was.
    if (!row) return;
    row->IsHot = true;
    tile.Initialize(row, controller, nullptr);
}

}  // namespace velmora
