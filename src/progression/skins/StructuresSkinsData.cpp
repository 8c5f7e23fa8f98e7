/*
 * Binds the members of a skin row, and of its nested data block, to the record keys they are
 * stored under.
 */
#include "progression/skins/StructuresSkinsData.h"

#include "platform/storage/Record.h"

namespace velmora {

void StructuresSkinsData::Data::Fields(engine::Record& r) {
    r("isUse", isUse);
    r("isHide_For_Event", isHide_For_Event);
    r("Target_Structure", Target_Structure);
    r("Effect_Type", Effect_Type);
    r("Effect_Qty", Effect_Qty);
    r("Effect_Multiplier", Effect_Multiplier);
    r("Unlock_At_Lv", Unlock_At_Lv);
    r("Price", Price);
    r("isCandy", isCandy);
    r("isReplaceBase", isReplaceBase);
}

void StructuresSkinsData::Fields(engine::Record& r) {
    // Called by name because this Fields replaces the base one; without it the inherited members
    // would be left out.
    ObjectData::Fields(r);
    r("iconSquare", iconSquare);
    r("data", data);
    r("isForceUseAndFree", isForceUseAndFree);
}

}  // namespace velmora
