/*
 * Keeps the chest state that is saved: the slots that hold a chest, the uids of boosted rides and
 * the latest boost of each ride. Boosts are found by ride uid, slots by the pair of world and
 * index.
 */
#include "rewards/chest/Floating_Chest_Box_Inventory.h"

#include "core/save/ListBounds.h"
#include "core/support/Lists.h"
#include "core/support/Utils.h"
#include "platform/storage/Record.h"

namespace velmora {

void Floating_Chest_Box_Inventory::StartBoost(const std::string& uid, float eff, int dur) {
    BoostTimeData* boost = FindBy(boostTime, &BoostTimeData::uid, uid);
    // A ride has one entry, and starting again overwrites it without adding up: a 300-second boost
    // begun 100 seconds into another of 300 has 300 seconds to run, not 500.
    if (!boost) boost = &boostTime.emplace_back();
    *boost = {uid, eff, dur, Utils::GetCurrentTimeSeconds()};
}

Floating_Chest_Box_Inventory::BoostTimeData Floating_Chest_Box_Inventory::GetBoostTimeData(std::string_view uid) const {
    const BoostTimeData* boost = FindBy(boostTime, &BoostTimeData::uid, uid);
    // A ride with no entry gives default values, so callers have no pointer to test. The result is
    // a copy; changing it leaves the saved entry alone.
    return boost ? *boost : BoostTimeData{};
}

void Floating_Chest_Box_Inventory::AddBoostStructure(std::string_view uid) {
    AddOnce(boostGained, uid);
}

bool Floating_Chest_Box_Inventory::HasStructureBoosted(std::string_view uid) const {
    return Contains(boostGained, uid);
}

void Floating_Chest_Box_Inventory::Add(int worldIndex, int index) {
    data.push_back({worldIndex, index});
}

void Floating_Chest_Box_Inventory::Remove(int worldIndex, int index) {
    RemoveBy(data, std::identity{}, Data{worldIndex, index});
}

void Floating_Chest_Box_Inventory::RemoveAll(int worldIndex) {
    // Clears the world's slots whatever their index and keeps those of other worlds.
    std::erase_if(data, [worldIndex](const Data& slot) { return slot.worldIndex == worldIndex; });
}

bool Floating_Chest_Box_Inventory::IsHadBox(int worldIndex, int index) const {
    return Contains(data, Data{worldIndex, index});
}

void Floating_Chest_Box_Inventory::Data::Fields(engine::Record& r) {
    r("worldIndex", worldIndex);
    r("index", index);
}

void Floating_Chest_Box_Inventory::BoostTimeData::Fields(engine::Record& r) {
    r("uid", uid);
    r("effect", effect);
    r("duration", duration);
    r("timestamp", timestamp);
}

void Floating_Chest_Box_Inventory::Fields(engine::Record& r) {
    r("isFirstTimeGet", isFirstTimeGet);
    r("data", data, bounds::kChestSlots);
    r("boostGained", boostGained, bounds::kStructures);
    r("boostTime", boostTime, bounds::kStructures);
}

}  // namespace velmora
