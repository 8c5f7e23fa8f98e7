#pragma once

#include <functional>

#include "platform/scene/Component.h"
#include "platform/services/Store.h"

namespace velmora {

struct IAPContentData;

// The bridge between the shop and the platform's store. A delivery is confirmed only once the save that holds it is on
// disk, and its transaction is noted in the same write, so that a repeated delivery is recognised.
class IAPController : public engine::Component, private engine::StoreListener {
public:
    // The product id, and "force" or "user".
    using IAPEvent = engine::Event<const std::string&, const std::string&>;

    static inline bool isIAPBuyingInProcess = false;
    static inline bool isForceToBuyIAP = false;  // the game, not the player, opened the offer

    // The store, or null when there is none to be had. Raised once in every start, and then the next one.
    static inline engine::Event<engine::Store*> onIAPInitialized;
    static inline engine::Event<> onIAPInitializeForLoadingScene;
    static inline engine::Event<> onIAPStartPurchase;
    static inline engine::Event<bool> onIAPFinishPurchase;
    static inline engine::Event<const engine::StorePurchase&> onSuccessBoughtArgs;
    // Every delivery that completes no buy: true in a restore that the player asked for, false for a late one.
    static inline engine::Event<const engine::StorePurchase&, bool> onSuccessRestoreArgs;
    static inline engine::Event<bool> onFailedRestoreIAP;
    static inline engine::Event<> onSuccessPreRegister;
    static inline IAPEvent onIAPEventAccept, onIAPEventSuccess, onIAPEventFailed;

    void Initialize();
    bool IsInitialized() const { return m_StoreController != nullptr; }

    // The callback runs when that very product is delivered. It may outlive whoever asked.
    void BuyProductID(const std::string& productId, std::function<void()> callback);
    void RestorePurchases(bool isManual);

    std::string GetIAPLocalizedPriceString(std::string_view productId) const;
    double GetIAPLocalizedPrice(std::string_view productId) const;
    std::string GetIAPLocalizedTitle(std::string_view productId) const;
    // The price of the catalogue row with that UID, as RealPriceOf gives it; empty when no row has that UID.
    std::string GetContentRealPrice(std::string_view uid) const;
    // The store's price, else the one last seen, else the workbook's, which reads as the free term when empty. The
    // offer pop-up says "Free" in a term of its own.
    std::string RealPriceOf(const IAPContentData& row, std::string_view freeTerm = kFreeTerm) const;
    static constexpr std::string_view kFreeTerm = "txt_panel_coin_booster_content_free_00";
    static std::string TriggerType() { return isForceToBuyIAP ? "force" : "user"; }

private:
    static inline const engine::ResetOnShutdown reset{isIAPBuyingInProcess, isForceToBuyIAP};

    void Awake() override;
    void OnDestroy() override { isIAPBuyingInProcess = false; }

    void OnInitializeFailed(std::string_view reason) override;
    void ProcessPurchase(const engine::StorePurchase& purchase) override;
    void OnPurchaseFailed(const engine::StoreProduct& product, std::string_view reason) override;
    void OnInitialized() override;

    void InitializePurchasing();
    engine::Routine GiveUpWaiting();
    void NoInternetCallback();
    const engine::StoreProduct* FindProduct(std::string_view productId) const;
    void FailPurchase();
    engine::Routine TakeDelivery(engine::StorePurchase purchase);
    void RouteDelivery(const engine::StorePurchase& purchase);
    void FinishRestore(bool isSuccess);

    engine::Store* m_StoreController = nullptr;
    engine::RoutineHandle loadingCoroutine;
    std::function<void()> successBoughtCallback;
    std::string buyingProductID;
    bool isRestoreIAPInProcess = false;
    bool isRestoreManual = false;
};

}  // namespace velmora
