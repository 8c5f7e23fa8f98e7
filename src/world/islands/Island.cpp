/*
 * Starts an island's structures and reports once when all have finished. It also answers which
 * structures can earn, whether the island is open, and whether to offer a repair purchase.
 */
#include "world/islands/Island.h"

#include "core/Data.h"
#include "core/GameDataController.h"
#include "core/design/Database.h"
#include "world/structures/Structures.h"
#include "world/structures/StructuresData.h"

namespace velmora {

void Island::Initialize(std::function<void()> callback) {
    initializeCallback = std::move(callback);
    // Set before the loop, as a structure may call back at once. With three structures the third
    // call reaches zero; an empty island goes to -1 and reports straight away.
    structuresCount = static_cast<int>(structures.size());
    if (structures.empty()) OnStructureInitialized();

    for (const auto& structure : structures) {
        const bool belongs = GameDataController::Instance->IsWorldHadUID(structure->Uid());
        structure->GetObject().SetActive(belongs || structure->structuresData->isAd);
        // Structures hidden above are initialized too, since the count includes them.
        structure->Initialize([this] { OnStructureInitialized(); });
    }
}

void Island::OnStructureInitialized() {
    // The callback is cleared before it runs, so it cannot fire twice.
    if (--structuresCount <= 0 && initializeCallback) std::exchange(initializeCallback, nullptr)();
}

const std::vector<engine::Ref<Structures>>& Island::EarnAbleStructures() {
    // Free structures are removed on the first call only; later calls return the same list.
    if (!std::exchange(earnableUpdated, true)) {
        std::erase_if(earnAbleStructures, [](const auto& structure) { return structure->structuresData->IsFree(); });
    }
    return earnAbleStructures;
}

bool Island::IsUnlocked() const {
    return std::ranges::any_of(
        structures, [](const auto& structure) { return !structure->structuresData->isBridge && !structure->IsLock(); });
}

void Island::ForceShowRepairWhenUnlocked() const {
    if (!isForceShowRepairWhenUnlocked) return;
    const std::string& uid = targetToForceShowRepair->uniqueID;
    const auto isRepaired = [&](const auto& structure) { return structure->Uid() == uid && !structure->IsLock(); };
    // Nothing is offered once the target is unlocked, or when no shop item is linked to it. The
    // target must be set if the flag is on.
    if (std::ranges::any_of(structures, isRepaired)) return;
    if (const auto item = Design().GetIAPContentDataLinkStructures(uid)) onForceShowIAPInfoPanel(item->UID);
}

}  // namespace velmora
