/*
 * Keeps a saved count for each product uid in a plain list, which Add changes through the pointer
 * that GetData finds, or extends when there is none.
 */
#include "shop/records/IAPAmountInventory.h"

#include "core/save/ListBounds.h"
#include "core/support/Lists.h"
#include "platform/storage/Record.h"

namespace velmora {

// The pointer leads into the vector, so it must not be kept across an Add, which may move the
// entries.
IAPAmountInventory::Data* IAPAmountInventory::GetData(std::string_view uid) {
    return FindBy(datas, &Data::uid, uid);
}

void IAPAmountInventory::Add(const std::string& uid, int amount, bool isPlus) {
    if (Data* entry = GetData(uid)) {
        // With 3 stored, an amount of 2 gives 5 when `isPlus` and 2 otherwise.
        entry->amount = isPlus ? entry->amount + amount : amount;
    } else {
        datas.push_back({uid, amount});
    }
}

void IAPAmountInventory::Data::Fields(engine::Record& r) {
    r("uid", uid);
    r("amount", amount);
}

void IAPAmountInventory::Fields(engine::Record& r) {
    r("datas", datas, bounds::kCatalogue);
}

}  // namespace velmora
