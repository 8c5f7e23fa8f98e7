#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Ref.h"

namespace engine {

struct StoreProduct {
    std::string id;
    std::string localizedTitle;
    std::string localizedPriceString;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
    bool isAvailable = true;
};

// One delivery from the store.
struct StorePurchase {
    StoreProduct product;
    std::string receipt;  // JSON: "TransactionID", and "Payload", itself a JSON text with "json" and "signature"
    std::string transactionId{};
    bool isRestored = false;  // an old purchase, sent in answer to Restore
};

// A product that the game wants to sell. A real store knows its own title and price; a test store shows these.
struct StoreListing {
    std::string id;
    bool isConsumable = true;
    std::string title;
    double price = 0;
};

// Hears the store, on the main thread and never inside the call that asked.
class StoreListener {
public:
    virtual void OnInitializeFailed(std::string_view reason) = 0;
    virtual void ProcessPurchase(const StorePurchase& purchase) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, std::string_view reason) = 0;
    virtual void OnInitialized() = 0;

protected:
    ~StoreListener() = default;
};

// The in-app purchasing service. Any request may go unanswered. A paid purchase is delivered again at every start
// until it is confirmed, so the game confirms it only when it can no longer lose it.
class Store {
public:
    static inline std::shared_ptr<Store> current;

    virtual ~Store() = default;

    // The listener is heard from for as long as its owner lives.
    virtual void Initialize(std::vector<StoreListing> listings, StoreListener& listener, Referable& owner) = 0;
    virtual std::span<const StoreProduct> Products() const = 0;
    virtual void Purchase(const StoreProduct& product) = 0;
    virtual void Confirm(const std::string& transactionId) = 0;
    // Apple's platforms only. Delivers each non-consumable product owned, and then answers. A purchase that was never
    // confirmed comes as the paid purchase that it still is, since a restore gives back no gems or coins.
    virtual void Restore(std::function<void(bool isSuccess)> done) = 0;
};

}  // namespace engine
