#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Record;
}

namespace velmora {

// The store's prices as first seen, so that the shop can show them without a connection.
struct IAPOfflineCatalogInventory {
    struct Data {
        std::string sku;
        std::string localizedTitle;
        std::string localizedPriceString;
        double localizedPrice = 0;

        void Fields(engine::Record& r);
    };

    std::vector<Data> datas;

    const Data* GetSku(std::string_view sku) const;
    // A product that is already known is left as it is.
    void UpdateSku(const Data& data);

    void Fields(engine::Record& r);
};

}  // namespace velmora
