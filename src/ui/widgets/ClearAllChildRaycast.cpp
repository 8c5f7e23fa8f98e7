/*
 * Works once over the graphics found at the time of the call; those added afterwards are untouched
 * until DisableAllRaycast runs again.
 */
#include "ui/widgets/ClearAllChildRaycast.h"

#include "platform/ui/Graphic.h"

namespace velmora {

void ClearAllChildRaycast::Start() {
    if (DoOnStart) DisableAllRaycast();
}

void ClearAllChildRaycast::DisableAllRaycast() {
    for (auto* graphic : GetObject().GetAllInChildren<engine::Graphic>()) {
        if (&graphic->GetObject() != &GetObject()) graphic->blocksInput = false;
    }
}

}  // namespace velmora
