/*
 * Chooses how a catalogue row is paid for and reports the result through callbacks. Charge first
 * checks that the kind of payment is possible, then passes the row to the store, the gem balance
 * or a video. Gems can be settled within the call, while the other ways answer through copied
 * callbacks.
 */
#include "shop/store/Checkout.h"

#include "core/network/No_Internet_Panel.h"
#include "core/save/PlayerSave.h"
#include "platform/host/Device.h"
#include "platform/scene/Log.h"
#include "platform/storage/Settings.h"
#include "rewards/ads/VideoOffer.h"
#include "shop/catalogue/Products.h"
#include "shop/store/Confirm_Purchase_Panel.h"
#include "shop/store/IAPController.h"

namespace velmora {
namespace {

using products::PurchaseType;

bool CanPay(PurchaseType type, const IAPController* bridge) {
    if (!bridge) return false;
    // Gems come from the save, so they work offline. A video needs a connection, and a store
    // purchase needs an initialized store as well.
    if (type == PurchaseType::Gem) return true;
    return engine::Device::IsOnline() && (type == PurchaseType::WatchVideo || bridge->IsInitialized());
}

}  // namespace

void Checkout::Charge(const IAPContentData& row, IAPController* bridge) const {
    // This comes before the payment check, so with the switch on, rows count as paid even offline
    // and without a store.
    if (Tuning().isAlwaysSkipIAP) {
        engine::Log::Info("Always success IAP.");
        return onPaid(Tender::Money);
    }
    if (!CanPay(row.PurchaseType, bridge)) return No_Internet_Panel::Instance->OnNoInternet();

    switch (row.PurchaseType) {
        case PurchaseType::IAP: return bridge->BuyProductID(row.Sku, [paid = onPaid] { paid(Tender::Money); });
        case PurchaseType::Gem: return ChargeGems(row);
        case PurchaseType::WatchVideo: {
            if (!video) return;
            // The mark is set on a copy, which leaves the window's own offer as it was.
            VideoOffer paying = *video;
            paying.outlivesWindow = true;
            return paying.Play([paid = onPaid] { paid(Tender::Video); });
        }
    }
}

void Checkout::SpendGems(const IAPContentData& row) const {
    Saved().hardCurrency.Spend(products::CostOf(row)) ? onPaid(Tender::Gems) : onTooFewGems();
}

void Checkout::ChargeGems(const IAPContentData& row) const {
    const float price = products::CostOf(row);
    // A player who is short of gems is not asked; SpendGems then fails and calls onTooFewGems
    // straight away.
    const bool asksFirst = engine::Settings::Flag("shop.confirmGems") && Saved().hardCurrency.IsGreaterOrEqual(price);
    if (!asksFirst) return SpendGems(row);
    std::function<void()> onYes = [answer = onConfirmGems] { answer(true); };
    // The answer comes after this call has returned, so the checkout and the row are copied. When
    // onConfirmGems is set, nothing is spent here and the buyer has to do it.
    if (!onConfirmGems) onYes = [*this, row] { SpendGems(row); };
    Confirm_Purchase_Panel::Instance->ShowConfirm(row, std::move(onYes));
}

}  // namespace velmora
