/*
 * Keeps one card count per staff uid, in a plain list that is searched by uid and saved with a
 * bound on its length.
 */
#include "progression/staff/StaffCardInventory.h"

#include "core/save/ListBounds.h"
#include "core/support/Lists.h"
#include "platform/storage/Record.h"

namespace velmora {

// The result points into the list, so do not keep it across an Add or Remove, which can move the
// entries.
StaffCardInventory::Data* StaffCardInventory::GetData(std::string_view uid) {
    return FindBy(datas, &Data::uid, uid);
}

void StaffCardInventory::Add(const std::string& uid, float amount) {
    if (Data* cards = GetData(uid)) {
        cards->amount.Add(amount);
    } else {
        datas.push_back({uid, amount});
    }
}

void StaffCardInventory::Del(std::string_view uid, const SuperBigFloat& amount) {
    // An unknown uid is ignored and creates no entry.
    if (Data* cards = GetData(uid)) cards->amount.Deduct(amount);
}

void StaffCardInventory::Remove(std::string_view uid) {
    RemoveBy(datas, &Data::uid, uid);
}

void StaffCardInventory::Data::Fields(engine::Record& r) {
    r("uid", uid);
    r("amount", amount);
}

void StaffCardInventory::Fields(engine::Record& r) {
    r("datas", datas, bounds::kStaff);
}

}  // namespace velmora
