/*
 * Decides from the design row and the saved buildings whether its object is visible. It runs when
 * given a uid and again on every announced island refresh, so a structure built elsewhere takes
 * effect here too.
 */
#include "world/islands/Condition.h"

#include "core/Data.h"
#include "core/design/Database.h"
#include "core/save/PlayerSave.h"
#include "world/islands/InActiveIsland.h"
#include "world/structures/StructuresData.h"

namespace velmora {
namespace {

bool IsBuilt(const std::string& uid) {
    return Saved().inventorySaveStructures.IsStructureBuilt(uid);
}

// A bridge opens with what lies beyond it, so it never holds a structure back.
bool IsMet(const std::string& required) {
    if (required.empty() || IsBuilt(required)) return true;
    // A required uid with no design row counts as unmet.
    const auto structure = Design().GetStructuresData(required);
    return structure && structure->isBridge;
}

}  // namespace

void Condition::Awake() {
    InActiveIsland::onStateChange.Add(this, &Condition::Refresh);
}

void Condition::RefreshUnlockState(const std::string& uid) {
    if (saveUID.empty()) saveUID = uid;
    Refresh();
}

void Condition::Refresh() {
    const auto row = Design().data.conditionData.GetData(saveUID);
    if (!row) return;
    // Such a row turns the rule round: the object appears once its own structure is built, and
    // requirements are not read.
    if (row->Is_Not_Unlock) {
        GetObject().SetActive(IsBuilt(row->UID));
        return;
    }
    if (!row->With_Structures.empty()) {
        if (!IsBuilt(row->With_Structures)) {
            GetObject().SetActive(false);
            return;
        }
        // Refreshes repeat, so the check keeps the structure from being added again. The
        // requirements below still decide whether the object shows.
        if (!IsBuilt(row->UID)) Saved().inventorySaveStructures.AddLv1WhenBoughtOtherStructures(row->UID, 1);
    }
    GetObject().SetActive(IsMet(row->Structures_Required_01) && IsMet(row->Structures_Required_02));
}

}  // namespace velmora
