/*
 * Keeps a saved copy of store product details, looked up by sku. UpdateSku fills it and GetSku
 * reads it back, giving null for a sku that was not recorded.
 */
#include "shop/records/IAPOfflineCatalogInventory.h"

#include "core/save/ListBounds.h"
#include "core/support/Lists.h"
#include "platform/storage/Record.h"

namespace velmora {

const IAPOfflineCatalogInventory::Data* IAPOfflineCatalogInventory::GetSku(std::string_view sku) const {
    return FindBy(datas, &Data::sku, sku);
}

void IAPOfflineCatalogInventory::UpdateSku(const Data& data) {
    // The first record wins: a sku stored with one price keeps it even when a later call brings
    // another.
    if (!GetSku(data.sku)) datas.push_back(data);
}

void IAPOfflineCatalogInventory::Data::Fields(engine::Record& r) {
    r("sku", sku);
    r("localizedTitle", localizedTitle);
    r("localizedPriceString", localizedPriceString);
    r("localizedPrice", localizedPrice);
}

void IAPOfflineCatalogInventory::Fields(engine::Record& r) {
    r("datas", datas, bounds::kCatalogue);
}

}  // namespace velmora
