/*
 * Keeps a saved list of bundle uids, where adding one first runs the same lookup that answers
 * whether a bundle is owned.
 */
#include "shop/records/IAPBundleBoughtInventory.h"

#include "core/save/ListBounds.h"
#include "core/support/Lists.h"
#include "platform/storage/Record.h"

namespace velmora {

bool IAPBundleBoughtInventory::IsBoughtBundle(std::string_view uid) const {
    return FindBy(data, &IAPBundleBoughtInventoryData::uid, uid) != nullptr;
}

void IAPBundleBoughtInventory::AddBoughtBundle(const std::string& uid) {
    // Repeating a uid changes nothing, so the list holds one entry for a bundle however often it
    // is reported.
    if (!IsBoughtBundle(uid)) data.push_back({uid});
}

void IAPBundleBoughtInventory::IAPBundleBoughtInventoryData::Fields(engine::Record& r) {
    r("uid", uid);
}

void IAPBundleBoughtInventory::Fields(engine::Record& r) {
    r("data", data, bounds::kCatalogue);
}

}  // namespace velmora
