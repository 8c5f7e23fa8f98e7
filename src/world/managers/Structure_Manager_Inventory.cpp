/*
 * Records hires as a list of uids, where having a row is what being hired means.
 */
#include "world/managers/Structure_Manager_Inventory.h"

#include "core/save/ListBounds.h"
#include "core/support/Lists.h"
#include "platform/storage/Record.h"

namespace velmora {

bool Structure_Manager_Inventory::IsBought(std::string_view uid) const {
    return FindBy(datas, &Data::uid, uid) != nullptr;
}

void Structure_Manager_Inventory::Bought(const std::string& uid) {
    // A repeated hire adds nothing, so callers need not check first and the list holds no
    // duplicates.
    if (!IsBought(uid)) datas.push_back({uid});
}

void Structure_Manager_Inventory::Data::Fields(engine::Record& r) {
    r("uid", uid);
}

void Structure_Manager_Inventory::Fields(engine::Record& r) {
    r("datas", datas, bounds::kStructures);
}

}  // namespace velmora
