/*
 * Connects the game to the platform store: it lists the catalogue's products, answers price
 * questions, starts purchases and routes what the store delivers. Initialize ends in OnInitialized
 * or NoInternetCallback, and both raise the same two events, so listeners hear an answer either
 * way. A delivery passes from ProcessPurchase to TakeDelivery, which waits for the save, hands the
 * goods over once and confirms after saving. RouteDelivery uses the state left by BuyProductID to
 * tell the awaited purchase from others.
 */
#include "shop/store/IAPController.h"

#include "core/design/Database.h"
#include "core/save/PlayerSave.h"
#include "platform/host/Device.h"
#include "platform/scene/Log.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Numbers.h"
#include "platform/text/Terms.h"
#include "social/settings/SettingPanel.h"

namespace velmora {
namespace {

namespace Log = engine::Log;

constexpr float kStoreWaitSeconds = 20;
constexpr std::string_view kPreRegistrationSku = "velmora_preregisteration";
constexpr std::string_view kTakenKey = "takenTransactions";
constexpr size_t kTakenTextLimit = 4096;

// Notes the transaction beside the save, so that both reach the disk in one write. False when it was noted before.
bool TakeOnce(const std::string& transactionId) {
    std::string taken = engine::Preferences::GetString(kTakenKey);
    // The brackets stop one id from matching inside another: "[12]" is not found in "[123]".
    const std::string entry = '[' + transactionId + ']';
    if (taken.find(entry) != std::string::npos) return false;
    // New entries go in front, so the limit cuts off the oldest. An entry cut in the middle loses
    // its closing bracket and no longer matches.
    taken.insert(0, entry);
    engine::Preferences::SetString(kTakenKey, taken.substr(0, kTakenTextLimit));
    return true;
}

bool CanKeepPurchases() {
    return Save().isReadyToSave && !Saved().StartsAfresh();
}

}  // namespace

void IAPController::Awake() {
    SettingPanel::onRestoreIAPTap.Add(this, &IAPController::RestorePurchases);
}

// Starting the store

void IAPController::Initialize() {
    // The notes say what the save holds. Without that save, whatever the store still has to deliver is owed again.
    if (Saved().StartsAfresh()) engine::Preferences::DeleteKey(kTakenKey);

    if (!engine::Device::IsOnline() || !engine::Store::current) return NoInternetCallback();
    if (IsInitialized()) return;
    // The wait starts before the store is asked, so that an answer arriving at once already has a
    // timer to stop.
    Restart(loadingCoroutine, GiveUpWaiting());
    InitializePurchasing();
}

void IAPController::InitializePurchasing() {
    std::vector<engine::StoreListing> listings;
    for (const auto& row : Design().data.iapData.iapContents) {
        // Rows that are out of use or have no sku, such as those not sold through the store, are
        // left out of the listing.
        if (!row->Use || row->Sku.empty()) continue;
        listings.push_back(
            {row->Sku, row->IsConsumable, row->m_Name(), engine::ParseDouble(row->PurchaseCost).value_or(0)});
    }
    engine::Store::current->Initialize(std::move(listings), *this, *this);
}

// Stands in for an answer when the store stays silent for 20 seconds. A later OnInitialized still
// sets the controller and raises the events again.
engine::Routine IAPController::GiveUpWaiting() {
    co_await engine::Seconds(kStoreWaitSeconds);
    NoInternetCallback();
}

void IAPController::OnInitialized() {
    // Without this the wait would run out later and clear the working controller.
    Stop(loadingCoroutine);
    m_StoreController = engine::Store::current.get();
    onIAPInitialized(m_StoreController);
    onIAPInitializeForLoadingScene();
}

void IAPController::OnInitializeFailed(std::string_view reason) {
    Log::Info("OnInitializeFailed InitializationFailureReason:{}", Log::Excerpt(reason));
    Stop(loadingCoroutine);
    NoInternetCallback();
}

void IAPController::NoInternetCallback() {
    m_StoreController = nullptr;
    // Null tells listeners that there is no store to use.
    onIAPInitialized(nullptr);
    onIAPInitializeForLoadingScene();
}

// Prices

const engine::StoreProduct* IAPController::FindProduct(std::string_view productId) const {
    if (!IsInitialized()) return nullptr;
    const auto products = m_StoreController->Products();
    const auto found = std::ranges::find(products, productId, &engine::StoreProduct::id);
    return found == products.end() ? nullptr : &*found;
}

std::string IAPController::GetIAPLocalizedPriceString(std::string_view productId) const {
    if (!IsInitialized()) return "Not initialized";
    const auto* product = FindProduct(productId);
    return product ? product->localizedPriceString : "Invaild IAP sku";
}

double IAPController::GetIAPLocalizedPrice(std::string_view productId) const {
    const auto* product = FindProduct(productId);
    return product ? product->localizedPrice : 0;
}

std::string IAPController::GetIAPLocalizedTitle(std::string_view productId) const {
    const auto* product = FindProduct(productId);
    return product ? product->localizedTitle : "";
}

std::string IAPController::GetContentRealPrice(std::string_view uid) const {
    const auto row = Design().data.iapData.GetIAPContentData(uid);
    return row ? RealPriceOf(*row) : "";
}

// A ready store decides the text alone. Without one, the price saved earlier is used, then the
// catalogue's cost, and `freeTerm` only when that cost is empty.
std::string IAPController::RealPriceOf(const IAPContentData& row, std::string_view freeTerm) const {
    if (IsInitialized()) return GetIAPLocalizedPriceString(row.Sku);
    if (const auto* known = Saved().iapOfflineCatalogInventory.GetSku(row.Sku)) return known->localizedPriceString;
    return row.PurchaseCost.empty() ? engine::Term(freeTerm) : row.PurchaseCost;
}

// Buying

void IAPController::BuyProductID(const std::string& productId, std::function<void()> callback) {
    // The id and the flag are set before the checks below, because FailPurchase reports the id and
    // RouteDelivery compares against both.
    buyingProductID = productId;
    onIAPEventAccept(productId, TriggerType());
    isIAPBuyingInProcess = true;
    onIAPStartPurchase();
    // The callback runs only when the delivery arrives; a failed purchase leaves it unused until
    // the next one replaces it.
    successBoughtCallback = std::move(callback);

    if (!IsInitialized()) {
        Log::Info("BuyProductID FAIL. Not initialized.");
        return FailPurchase();
    }
    const auto* product = FindProduct(productId);
    if (!product || !product->isAvailable) {
        Log::Info("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return FailPurchase();
    }
    Log::Info("Purchasing product asychronously: '{}'", Log::Excerpt(product->id));
    m_StoreController->Purchase(*product);
}

void IAPController::OnPurchaseFailed(const engine::StoreProduct& product, std::string_view reason) {
    Log::Info("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", Log::Excerpt(product.id),
              Log::Excerpt(reason));
    FailPurchase();
}

void IAPController::FailPurchase() {
    // With the flag cleared, a delivery of this product that still arrives later goes to the
    // restore listeners.
    isIAPBuyingInProcess = false;
    onIAPFinishPurchase(false);
    onIAPEventFailed(buyingProductID, TriggerType());
}

void IAPController::ProcessPurchase(const engine::StorePurchase& purchase) {
    const std::string& sku = purchase.product.id;
    if (!FindRow(Design().data.iapData.iapContents, &IAPContentData::Sku, sku)) {
        Log::Info("ProcessPurchase: FAIL. Unrecognized product: '{}'", Log::Excerpt(sku));
        // With no catalogue row there is nothing to hand over, so the transaction is closed
        // without a note or a save.
        return engine::Store::current->Confirm(purchase.transactionId);
    }
    Log::Info("ProcessPurchase: PASS. Product: '{}'", Log::Excerpt(sku));

    // Deliveries that answer a running restore go straight to the listeners, with the manual flag
    // of that request.
    if (purchase.isRestored && isRestoreIAPInProcess) {
        Log::Info("SuccessBoughtIAPCallback >> onSuccessRestoreArgs");
        return onSuccessRestoreArgs(purchase, isRestoreManual);
    }
    Run(TakeDelivery(purchase));
}

// The purchase is taken by value because the routine can wait long after the caller's reference
// has ended.
engine::Routine IAPController::TakeDelivery(engine::StorePurchase purchase) {
    // Goods handed over before the save is ready could not be kept, so the delivery waits here.
    co_await engine::Until(&CanKeepPurchases);
    // A transaction noted before is not handed over again, but it is still saved and confirmed
    // below.
    if (TakeOnce(purchase.transactionId)) RouteDelivery(purchase);
    // The confirmation is left to the save's callback, so that the store is not told to close the
    // transaction before the goods are saved.
    Save().Save(true, [&purchase] { engine::Store::current->Confirm(purchase.transactionId); });
}

void IAPController::RouteDelivery(const engine::StorePurchase& purchase) {
    // This event comes on top of the normal routing, which still follows.
    if (purchase.product.id == kPreRegistrationSku) onSuccessPreRegister();

    // Only the product being bought right now counts as a purchase. If A is being bought and B
    // arrives, B goes to the restore listeners and A keeps waiting with its callback.
    if (purchase.isRestored || !isIAPBuyingInProcess || purchase.product.id != buyingProductID) {
        Log::Info("SuccessBoughtIAPCallback >> onSuccessRestoreArgs");
        return onSuccessRestoreArgs(purchase, false);
    }
    // The buyer's callback runs before the events below, so their listeners find the payment
    // already handled.
    std::exchange(successBoughtCallback, {})();
    isIAPBuyingInProcess = false;
    onIAPFinishPurchase(true);
    Log::Info("SuccessBoughtIAPCallback >> onSuccessBoughtArgs");
    onSuccessBoughtArgs(purchase);
    onIAPEventSuccess(buyingProductID, TriggerType());
}

// Restoring

void IAPController::RestorePurchases(bool isManual) {
    // A restore is also refused once the save marks one as successful.
    if (!IsInitialized() || Saved().isRestoreIAPSuccess) {
        onFailedRestoreIAP(isManual);
        return Log::Info("RestorePurchases FAIL. Not initialized.");
    }
    if (!engine::Device::IsIos()) {
        onFailedRestoreIAP(isManual);
        return Log::Info("RestorePurchases FAIL. Not supported on this platform. Current = {}",
                         Log::Excerpt(engine::Device::platform));
    }
    Log::Info("RestorePurchases started ...");
    // Both flags must be set before the store is asked, since ProcessPurchase reads them for each
    // delivery.
    isRestoreIAPInProcess = true;
    isRestoreManual = isManual;
    m_StoreController->Restore([this](bool isSuccess) { FinishRestore(isSuccess); });
}

void IAPController::FinishRestore(bool isSuccess) {
    Log::Info("RestorePurchases continuing: {}. If no further messages, no purchases available to restore.",
              isSuccess ? "True" : "False");
    isRestoreIAPInProcess = false;
    // The flag is read and cleared in one step, so a later restore does not inherit it while the
    // failure event still gets the right value.
    const bool wasManual = std::exchange(isRestoreManual, false);
    // True says only that the store was reached. With nothing owned no delivery follows, and that is no failure.
    if (!isSuccess) onFailedRestoreIAP(wasManual);
}

}  // namespace velmora
