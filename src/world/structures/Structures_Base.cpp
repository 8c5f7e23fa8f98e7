/*
 * Shows or hides the standard base pieces together, leaving the path piece untouched when showing
 * a still locked structure.
 */
#include "world/structures/Structures_Base.h"

#include "world/structures/Structures.h"

namespace velmora {

void Structures_Base::UseThisBase(bool isUse) {
    for (const auto& piece : objsBase) {
        const bool waitsForBuild = isUse && piece == pathActive && structures->IsLock();
        if (!waitsForBuild) piece->SetActive(isUse);
    }
}

}  // namespace velmora
