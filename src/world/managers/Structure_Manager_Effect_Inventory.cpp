/*
 * Holds the skill timers by structure uid and reports each change, so that figures and texts can
 * follow without polling. Add sets both timers at once, and TimePass runs them down together.
 */
#include "world/managers/Structure_Manager_Effect_Inventory.h"

#include <algorithm>

#include "core/save/ListBounds.h"
#include "core/support/Lists.h"
#include "platform/storage/Record.h"

namespace velmora {

void Structure_Manager_Effect_Inventory::Data::TimePass(float second) {
    // A row with both timers at 0 stays silent, but the step that brings them there is still
    // reported.
    if (duration <= 0 && cooldown <= 0) return;
    // Held at 0: with 1.5 seconds left, a step of 2 gives 0 and not -0.5.
    duration = std::max(duration - second, 0.0f);
    cooldown = std::max(cooldown - second, 0.0f);
    onValueChange(uid);
}

void Structure_Manager_Effect_Inventory::Add(const std::string& uid, float duration, float cooldown) {
    Data* row = GetData(uid);
    // A restart reuses its row, so a uid has only one. A new row may move the others in memory, so
    // a pointer from GetData must not be kept across Add.
    if (!row) row = &datas.emplace_back();
    *row = {uid, duration, cooldown};
    onValueChange(uid);
}

void Structure_Manager_Effect_Inventory::TimePass(float second) {
    // Listeners are called inside this loop and must not add a row, which could invalidate it.
    for (Data& row : datas) row.TimePass(second);
}

Structure_Manager_Effect_Inventory::Data* Structure_Manager_Effect_Inventory::GetData(std::string_view uid) {
    return FindBy(datas, &Data::uid, uid);
}

float Structure_Manager_Effect_Inventory::GetDuration(std::string_view uid) const {
    // A skill that was never started has no row and counts as 0.
    const Data* row = FindBy(datas, &Data::uid, uid);
    return row ? row->duration : 0;
}

bool Structure_Manager_Effect_Inventory::IsDurationOverZero(std::string_view uid) const {
    return GetDuration(uid) > 0;
}

bool Structure_Manager_Effect_Inventory::IsCooldownOverZero(std::string_view uid) const {
    const Data* row = FindBy(datas, &Data::uid, uid);
    return row && row->cooldown > 0;
}

void Structure_Manager_Effect_Inventory::Data::Fields(engine::Record& r) {
    r("uid", uid);
    r("duration", duration);
    r("cooldown", cooldown);
}

void Structure_Manager_Effect_Inventory::Fields(engine::Record& r) {
    r("datas", datas, bounds::kStructures);
}

}  // namespace velmora
