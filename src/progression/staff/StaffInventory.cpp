/*
 * Stores the owned staff as shared entries and raises events when a member joins or gains a level.
 */
#include "progression/staff/StaffInventory.h"

#include <algorithm>

#include "core/save/ListBounds.h"
#include "core/support/Lists.h"
#include "platform/storage/Record.h"

namespace velmora {

std::shared_ptr<StaffInventory::Data> StaffInventory::GetData(std::string_view uid) const {
    return FindBy(datas, &Data::uid, uid);
}

bool StaffInventory::IsBuffUnlocked(std::string_view uid) const {
    const auto member = GetData(uid);
    // Index 0 is owned but has no buff yet; the buff starts at index 1.
    return member && member->lv > 0;
}

void StaffInventory::Add(const std::string& uid, int lv) {
    if (GetData(uid)) return;
    // Stored before the event goes out, so listeners that look the member up already find it.
    const auto member = datas.emplace_back(std::make_shared<Data>(uid, lv));
    onUnlocked(member->uid);
}

void StaffInventory::IncreaseLv(std::string_view uid) {
    // Listeners receive the raised index: going from 1 to 2 sends 2.
    if (const auto member = GetData(uid)) onLevelUp(member->uid, ++member->lv);
}

void StaffInventory::IncreaseLvAll() {
    for (const auto& member : datas) IncreaseLv(member->uid);
}

void StaffInventory::OfflineSecPass(float sec) {
    for (const auto& member : datas) {
        // Stops at 0: 30 seconds left minus 45 away gives 0, while 30 minus 10 gives 20.
        if (member->timer > 0) member->timer = std::max(member->timer - sec, 0.0f);
    }
}

void StaffInventory::Data::Fields(engine::Record& r) {
    r("uid", uid);
    r("lv", lv);
    r("isReadyToTap", isReadyToTap);
    r("timer", timer);
}

void StaffInventory::Fields(engine::Record& r) {
    r("datas", datas, bounds::kStaff);
}

}  // namespace velmora
