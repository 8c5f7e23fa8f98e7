#pragma once

#include <span>
#include <string>

namespace engine {

struct StoreProduct {
    std::string id;
    std::string localizedTitle;
    std::string localizedPriceString;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
};

// One delivery from the store.
struct StorePurchase {
    StoreProduct product;
    std::string receipt;
};

// The in-app purchasing service.
class Store {
public:
    virtual ~Store() = default;

    virtual std::span<const StoreProduct> Products() const = 0;
};

}  // namespace engine
