/*
 * Stores a focus point's lock state and switches its collider, if any, to match.
 */
#include "ui/camera/CenterPointFocus.h"

#include "platform/render/Collider.h"

namespace velmora {

void CenterPointFocus::SetUnlock(bool value) {
    isUnlock = value;
    if (m_collider) m_collider->SetEnabled(value);
}

}  // namespace velmora
